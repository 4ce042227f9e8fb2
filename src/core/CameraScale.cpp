#include "core/CameraScale.h"

#include "engine/scene/GameObject.h"

namespace core {

float CameraScale::FittedSize(float startSize, engine::Vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return startSize;
    float r = 0.5625f / (screen.x / screen.y);
    return r >= 1 ? startSize * r : startSize;
}

void CameraScale::Start() {
    _mainCamera = GetComponent<engine::Camera>();
    if (!_mainCamera) return;
    _startSize = _mainCamera->orthographicSize;
    _mainCamera->orthographicSize = FittedSize(_startSize, engine::Camera::ScreenSize());
}

}  // namespace core
