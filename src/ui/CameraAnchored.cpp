/*
 * Copies the main camera's position every frame; without a main camera the object stays put.
 */
#include "ui/CameraAnchored.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"

namespace ui {

void CameraAnchored::Update() {
    if (const engine::Camera* camera = engine::Camera::Main())
        gameObject()->transform().SetPosition(camera->gameObject()->transform().Position());
}

}  // namespace ui
