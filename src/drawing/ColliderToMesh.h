#pragma once
// Fills a drawn shape: the outline of its polygon collider becomes a textured mesh whose UVs are
// its positions, so one tile of the fill covers one world unit.
#include <span>

#include "engine/math/Vec2.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

class ColliderToMesh : public engine::Component {
public:
    // Builds the fill mesh and its renderer from the polygon collider of this object; an empty
    // material leaves a flat fill. Logs an error and does nothing without a polygon collider.
    void StartColliderToMesh(const engine::Texture& _mat);

    // The filled outline (either winding) as a mesh: a vertex per point, UV equal to position,
    // triangles by ear clipping (n - 2 of them for n distinct corners).
    static engine::Mesh BuildFillMesh(std::span<const engine::Vec2> outline);
};
