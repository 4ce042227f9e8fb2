#include "drawing/SwipeTrail.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

void SwipeTrail::GameUpdate(float /*dt*/) {
    const auto* input = scene().System<engine::Input>();
    const engine::Camera* camera = engine::Camera::Main();
    if (!input || !camera || !input->PointerHeld()) return;
    // The camera looks straight down the z axis, so the ray meets the object's plane right
    // under the finger.
    transform().SetPosition(camera->ScreenToWorld(input->PointerPosition()));
}
