/*
 * Scales a sprite each frame to the view of the orthographic main camera, leaving the scale alone
 * while the sprite, the camera or a usable size is absent.
 */
#include "ui/ScaleBG.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace ui {

void ScaleBG::Update() {
    const auto* sprite = GetComponent<engine::SpriteRenderer>();
    const engine::Camera* camera = engine::Camera::Main();
    if (!sprite || !camera || sprite->size.x <= 0 || sprite->size.y <= 0) return;
    const engine::Vec2 screen = engine::Camera::ScreenSize();
    if (screen.y <= 0) return;
    const float viewHeight = 2 * camera->orthographicSize;
    // View width is view height times the screen's aspect. With orthographicSize 5 on 1920 by
    // 1080, the view is 10 high and 17.78 wide, so a sprite 4 units wide gets an x scale of 4.44.
    gameObject()->transform().localScale = {viewHeight / screen.y * screen.x / sprite->size.x,
                                            viewHeight / sprite->size.y};
}

}  // namespace ui
