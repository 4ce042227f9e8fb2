#pragma once
// A tool: rebuilds the polygon collider's paths from the outer edges of the object's mesh (the
// edges used by one triangle only), one path per outline, straight corners removed.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"

namespace drawing {

class Mesh2DColliderMaker : public engine::Component {
public:
    // A mesh edge; the same edge in either direction.
    struct Edge2D {
        engine::Vec2 a, b;
        // Points less than 0.00001 apart are one point.
        bool operator==(const Edge2D& other) const;
        std::string ToString() const;  // "[ax,ay->bx,by]"
        struct Hash {
            size_t operator()(const Edge2D& e) const;  // alike for both directions
        };
    };

    engine::Ref<engine::MeshRenderer> filter;
    engine::Ref<engine::PolygonCollider2D> polyCollider;

    // Replaces the collider's paths by the mesh's outlines; nothing without a mesh.
    void CreatePolygon2DColliderPoints();

    // The outlines of a mesh as point lists, cleaned of points on a straight line.
    static std::vector<std::vector<engine::Vec2>> OutlinesOf(const engine::Mesh& mesh);
    // Keeps the first point and every point where the outline turns.
    static std::vector<engine::Vec2> RemoveStraightPoints(const std::vector<engine::Vec2>& points);

protected:
    void Start() override;
};

}  // namespace drawing
