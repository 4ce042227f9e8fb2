#pragma once
// A triangle mesh in the object's local space. UVs follow the usual mesh convention: (0,0) is
// the texture's bottom left and whole numbers repeat it, so UVs equal to positions give one
// tile per world unit. The tiled pieces are cut once per mesh change, not per frame.
#include <vector>

#include "engine/render/TileCutter.h"
#include "engine/render/WorldRenderer.h"

namespace engine {

struct Mesh {
    std::vector<Vec2> vertices;
    std::vector<int> triangles;  // three indices a triangle
    std::vector<Vec2> uv;        // one a vertex; may be empty for an untextured mesh
};

class MeshRenderer : public WorldRenderer {
public:
    Texture texture;  // empty: a flat fill of `color`
    Color color = Color::White();

    void SetMesh(Mesh mesh);
    const Mesh& GetMesh() const { return mesh_; }
    // The mesh cut along its texture tiles (built on demand).
    const TiledMesh& Tiled();

    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    void DrawWorld(WorldCanvas& canvas) override;

private:
    Mesh mesh_;
    TiledMesh tiled_;
    bool tiledDirty_ = true;
    std::vector<Vertex> vertices_;
};

}  // namespace engine
