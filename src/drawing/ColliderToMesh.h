#pragma once
// Fills a drawn shape: the outline of its polygon collider becomes a textured mesh whose UVs are
// its positions, so one tile of the fill covers one world unit.
#include <future>
#include <span>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace drawing {

class ColliderToMesh : public engine::Component {
public:
    // Builds the fill mesh and its renderer from the polygon collider of this object; an empty
    // material leaves a flat fill. Logs an error and does nothing without a polygon collider.
    void StartColliderToMesh(const engine::Texture& _mat);

    // As StartColliderToMesh, with the fill mesh of the collider's outline already built.
    void ShowFill(const engine::Texture& _mat, engine::Mesh fill);

    // The filled outline (either winding) as a mesh: a vertex per point, UV equal to position,
    // triangles by ear clipping (n - 2 of them for n distinct corners).
    static engine::Mesh BuildFillMesh(std::span<const engine::Vec2> outline);
    // The same, built on a worker thread: ear clipping a long outline takes milliseconds, and a
    // drawn shape waits a few frames for its overlap check before it is filled.
    static std::future<engine::Mesh> BuildFillMeshAside(std::vector<engine::Vec2> outline);
};

}  // namespace drawing
