#pragma once
// An orthographic 2D camera: it shows orthographicSize world units above and below its
// position, and as much to the sides as the screen's aspect gives. Screen coordinates are
// pixels, origin top left, y down; the screen is the renderer's output (or, with no window,
// the size set by SetScreenSize). A camera with a target texture draws into that texture
// instead, before the frame, and shows only the world renderers on its culling layers.
#include <cstdint>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Camera final : public Component {
public:
    float orthographicSize = 6;
    Color backgroundColor = Color::Hex(0x2b2d42);
    // A render target (Canvas::CreateTarget): the camera draws there and is never the main one.
    Texture targetTexture;
    // Bits of the WorldRenderer layers it shows.
    uint32_t cullingMask = ~0u;

    // The first enabled camera that draws to the screen; nullptr when there is none.
    static Camera* Main();
    // The enabled cameras that draw into a target texture, in the order they were enabled.
    static std::vector<Camera*> OffScreen();
    static void SetScreenSize(Vec2 pixels);
    static Vec2 ScreenSize();

    Vec2 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec2 world) const;
    float PixelsPerUnit() const;
    // The pixels it draws: its target's, else the screen's.
    Vec2 ViewSize() const;
    // The world to screen mapping as a matrix, for drawing.
    Affine WorldToScreenMatrix() const;
    // The world rectangle in view.
    Rect ViewRect() const;

    void OnEnable() override;
    void OnDisable() override;
    ~Camera() override;
};

}  // namespace engine
