/*
 * Maps between world units and pixels, and keeps the list of enabled cameras from which the
 * renderer's main and off-screen cameras are picked. Every mapping starts from PixelsPerUnit,
 * which depends only on the view's height, so a wider view shows more to the sides at the same
 * scale.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {
namespace {

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

Vec2& Screen() {
    static Vec2 size{540, 960};
    return size;
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : EnabledCameras())
        if (!camera->targetTexture) return camera;
    return nullptr;
}

std::vector<Camera*> Camera::OffScreen() {
    std::vector<Camera*> found;
    for (Camera* camera : EnabledCameras())
        if (camera->targetTexture) found.push_back(camera);
    return found;
}

Vec2 Camera::ViewSize() const {
    return targetTexture ? Vec2{float(targetTexture.Width()), float(targetTexture.Height())} : Screen();
}

void Camera::SetScreenSize(Vec2 pixels) {
    // A size under one pixel is ignored and the last good one stays, so PixelsPerUnit does not
    // become 0 and ScreenToWorld does not divide by it.
    if (pixels.x >= 1 && pixels.y >= 1) Screen() = pixels;
}

Vec2 Camera::ScreenSize() { return Screen(); }

float Camera::PixelsPerUnit() const { return ViewSize().y / (2 * std::max(orthographicSize, 1e-4f)); }

Affine Camera::WorldToScreenMatrix() const {
    float k = PixelsPerUnit();
    Vec2 eye = transform().Position();
    Vec2 half = ViewSize() / 2;
    // With size 6 on a 540 by 960 screen k is 80; an eye at (1, 2) gives offsets 190 and 640, so
    // the eye lands on the centre, (270, 480).
    return Affine{k, 0, 0, -k, half.x - eye.x * k, half.y + eye.y * k};
}

Vec2 Camera::WorldToScreen(Vec2 world) const { return WorldToScreenMatrix().Apply(world); }

Vec2 Camera::ScreenToWorld(Vec2 screen) const {
    float k = PixelsPerUnit();
    Vec2 half = ViewSize() / 2;
    Vec2 eye = transform().Position();
    return {eye.x + (screen.x - half.x) / k, eye.y - (screen.y - half.y) / k};
}

Rect Camera::ViewRect() const {
    float k = PixelsPerUnit();
    Vec2 size = ViewSize() / k;
    Vec2 eye = transform().Position();
    return {eye.x - size.x / 2, eye.y - size.y / 2, size.x, size.y};
}

void Camera::OnEnable() {
    // A second entry would make OffScreen return the camera twice.
    if (std::find(EnabledCameras().begin(), EnabledCameras().end(), this) == EnabledCameras().end())
        EnabledCameras().push_back(this);
}

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

Camera::~Camera() { std::erase(EnabledCameras(), this); }

}  // namespace engine
