/*
 * Keeps a shared list of the living world renderers and carries their triangles to the canvas in
 * pixels. Each renderer adds and removes itself, and its slot_ must stay equal to its place in the
 * list.
 */
#include "engine/render/WorldRenderer.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {
namespace {

std::vector<WorldRenderer*>& Registry() {
    static std::vector<WorldRenderer*> all;
    return all;
}

}  // namespace

WorldCanvas::WorldCanvas(Canvas& canvas, const Camera& camera)
    : canvas_(canvas),
      worldToScreen_(camera.WorldToScreenMatrix()),
      pixelsPerUnit_(camera.PixelsPerUnit()),
      screen_(canvas.Size()) {}

void WorldCanvas::Draw(const Texture& texture, std::span<Vertex> vertices, std::span<const int> indices) {
    if (vertices.empty()) return;
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vertex& v : vertices) {
        v.position = worldToScreen_.Apply(v.position);
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    // Judged by the box around the vertices, so a mesh that only nearly misses the view may still
    // be drawn.
    if (hi.x < 0 || hi.y < 0 || lo.x > screen_.x || lo.y > screen_.y) return;
    canvas_.DrawGeometry(texture, vertices, indices);
}

WorldRenderer::WorldRenderer() {
    static uint64_t created = 0;
    creationIndex_ = created++;
    slot_ = Registry().size();
    Registry().push_back(this);
}

WorldRenderer::~WorldRenderer() {
    auto& all = Registry();
    // The last entry fills the freed slot, which makes removal constant time but reorders the
    // list.
    all[slot_] = all.back();
    all[slot_]->slot_ = slot_;
    all.pop_back();
}

bool WorldRenderer::OnLayerOf(const Camera& camera) const {
    return layer >= 0 && layer < 32 && (camera.cullingMask >> layer & 1u);
}

std::span<WorldRenderer* const> WorldRenderer::All() { return Registry(); }

}  // namespace engine
