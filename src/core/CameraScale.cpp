#include "core/CameraScale.h"

#include <algorithm>
#include <limits>

#include "engine/scene/GameObject.h"

namespace core {

namespace {

constexpr float kNever = std::numeric_limits<float>::infinity();
// A level that would need more than this shows under what covers it rather than as a speck.
constexpr float kMostGrowth = 2;

// The pixels per unit past which the span [lo, hi] (world units from the eye, lo <= 0 <= hi),
// drawn from the screen's centre c, reaches into [from, to]; 0 when that holds the centre.
float ReachesAt(float lo, float hi, float c, float from, float to) {
    if (from >= c) return hi > 0 ? (from - c) / hi : kNever;
    if (to <= c) return lo < 0 ? (c - to) / -lo : kNever;
    return 0;
}

}  // namespace

float CameraScale::FittedSize(float startSize, engine::Vec2 screen) {
    if (screen.x <= 0 || screen.y <= 0) return startSize;
    // 0.5625 is 9/16. A 1080 by 2400 screen has the ratio 0.45, so r is 1.25 and 6 becomes 7.5.
    float r = 0.5625f / (screen.x / screen.y);
    return r >= 1 ? startSize * r : startSize;
}

float CameraScale::FramedSize(float fittedSize, engine::Vec2 screen, engine::Vec2 eye, const engine::Rect& level,
                              const std::vector<engine::Rect>& covered) {
    if (screen.x <= 0 || screen.y <= 0 || fittedSize <= 0) return fittedSize;
    // The box grows from the eye as the view narrows, so it takes the eye in: what it reaches
    // at one scale it reaches at every larger one.
    const float left = std::min(level.x - eye.x, 0.f), right = std::max(level.x + level.width - eye.x, 0.f);
    const float below = std::min(level.y - eye.y, 0.f), above = std::max(level.y + level.height - eye.y, 0.f);
    const engine::Vec2 centre = screen / 2;
    const float fitted = screen.y / (2 * fittedSize);
    float pixelsPerUnit = fitted;
    for (const engine::Rect& r : covered) {
        // Screen y runs down: the box's top is at the centre less `above` scaled.
        const float across = ReachesAt(left, right, centre.x, r.x, r.x + r.width);
        const float upDown = ReachesAt(-above, -below, centre.y, r.y, r.y + r.height);
        const float meets = std::max(across, upDown);
        if (meets > 0) pixelsPerUnit = std::min(pixelsPerUnit, meets);
    }
    return screen.y / (2 * std::max(pixelsPerUnit, fitted / kMostGrowth));
}

void CameraScale::Start() {
    if (_mainCamera) return;  // a frame asked for before the first one took the camera already
    _mainCamera = GetComponent<engine::Camera>();
    if (!_mainCamera) return;
    _startSize = _mainCamera->orthographicSize;
    _mainCamera->orthographicSize = FittedSize(_startSize, engine::Camera::ScreenSize());
}

float CameraScale::FrameSize(const engine::Rect& level, const std::vector<engine::Rect>& covered) {
    if (!_mainCamera) Start();
    if (!_mainCamera) return _startSize;
    const engine::Vec2 screen = engine::Camera::ScreenSize();
    return FramedSize(FittedSize(_startSize, screen), screen, _mainCamera->transform().Position(), level, covered);
}

void CameraScale::Frame(const engine::Rect& level, const std::vector<engine::Rect>& covered) {
    const float size = FrameSize(level, covered);
    if (_mainCamera) _mainCamera->orthographicSize = size;
}

}  // namespace core
