#pragma once
// An orthographic 2D camera: it shows orthographicSize world units above and below its
// position, and as much to the sides as the screen's aspect gives. Screen coordinates are
// pixels, origin top left, y down; the screen is the renderer's output (or, with no window,
// the size set by SetScreenSize).
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Camera final : public Component {
public:
    float orthographicSize = 6;
    Color backgroundColor = Color::Hex(0x2b2d42);

    // The first enabled camera; nullptr when there is none.
    static Camera* Main();
    static void SetScreenSize(Vec2 pixels);
    static Vec2 ScreenSize();

    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    float PixelsPerUnit() const;
    // The world to screen mapping as a matrix, for drawing.
    Affine WorldToScreenMatrix() const;
    // The world rectangle in view.
    Rect ViewRect() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;
};

}  // namespace engine
