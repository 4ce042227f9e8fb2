/*
 * Draws a triangle mesh in one colour or with a repeating texture. SetMesh only marks the cut
 * pieces as stale; Tiled rebuilds them when next asked, and DrawWorld moves the result into world
 * space. The flat fill skips the cutting, as it uses no UVs.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/GameObject.h"

namespace engine {

void MeshRenderer::SetMesh(Mesh mesh) {
    mesh_ = std::move(mesh);
    tiledDirty_ = true;
}

const TiledMesh& MeshRenderer::Tiled() {
    if (tiledDirty_) {
        std::vector<Vec2> uvs = mesh_.uv;
        uvs.resize(mesh_.vertices.size());  // missing UVs read as 0
        tiled_ = CutAlongTiles(mesh_.vertices, uvs, mesh_.triangles);
        tiledDirty_ = false;
    }
    return tiled_;
}

void MeshRenderer::DrawWorld(WorldCanvas& canvas) {
    if (mesh_.triangles.empty() || color.a <= 0) return;
    Affine toWorld = transform().DrawnLocalToWorld();
    vertices_.clear();
    if (!texture) {
        for (Vec2 p : mesh_.vertices) vertices_.push_back({toWorld.Apply(p), color, {}});
        canvas.Draw(texture, vertices_, mesh_.triangles);
        return;
    }
    const TiledMesh& tiles = Tiled();
    // Mesh UVs count up from the bottom and canvas UVs down from the top, so a v of 0.25 becomes
    // 0.75.
    for (size_t k = 0; k < tiles.positions.size(); ++k)
        vertices_.push_back({toWorld.Apply(tiles.positions[k]), color, {tiles.uvs[k].x, 1 - tiles.uvs[k].y}});
    canvas.Draw(texture, vertices_, tiles.triangles);
}

}  // namespace engine
