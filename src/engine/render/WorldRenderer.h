#pragma once
// Base of everything drawn in the world through a camera. The Renderer draws the active and
// enabled ones of its scene on the camera's layers in sortingOrder, then in order of creation.
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fadable.h"
#include "engine/scene/Transform.h"

namespace engine {

class Camera;

// World-space triangles to the screen: positions in world units (y up), uv as the Canvas's.
class WorldCanvas {
public:
    WorldCanvas(Canvas& canvas, const Camera& camera);

    // Transforms the vertices to pixels in place; skips geometry wholly outside the view.
    void Draw(const Texture& texture, std::span<Vertex> vertices, std::span<const int> indices = {});
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    Canvas& canvas() { return canvas_; }

private:
    Canvas& canvas_;
    Affine worldToScreen_;
    float pixelsPerUnit_;
    Vec2 screen_;
};

class WorldRenderer : public Component, public Fadable {
public:
    WorldRenderer();
    ~WorldRenderer() override;

    int sortingOrder = 0;
    // 0 to 31: the cameras whose culling mask holds this bit show it.
    int layer = 0;
    bool OnLayerOf(const Camera& camera) const;

    virtual void DrawWorld(WorldCanvas& canvas) = 0;

    uint64_t CreationIndex() const { return creationIndex_; }
    // Every world renderer alive, in no particular order.
    static std::span<WorldRenderer* const> All();

private:
    uint64_t creationIndex_;
    size_t slot_;
};

}  // namespace engine
