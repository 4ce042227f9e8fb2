#include "app/FixtureOverlap.h"

#include <algorithm>
#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace {

// The deepest point of one pair of convex shapes. Box2D only collides certain orders of shape
// types (a circle is always second, an edge always first), so the pair is swapped to fit;
// depth does not depend on the order. Edge against edge never collides.
float ConvexDepth(const b2Shape* a, b2Transform at, const b2Shape* b, b2Transform bt) {
    using T = b2Shape::Type;
    if (b->GetType() == T::e_edge || (a->GetType() == T::e_circle && b->GetType() != T::e_circle)) {
        std::swap(a, b);
        std::swap(at, bt);
    }
    b2Manifold m;
    m.pointCount = 0;
    const auto* circle = static_cast<const b2CircleShape*>(b);
    const auto* polygon = static_cast<const b2PolygonShape*>(b);
    switch (a->GetType()) {
        case T::e_circle: b2CollideCircles(&m, static_cast<const b2CircleShape*>(a), at, circle, bt); break;
        case T::e_polygon:
            if (b->GetType() == T::e_circle) b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(a), at, circle, bt);
            else b2CollidePolygons(&m, static_cast<const b2PolygonShape*>(a), at, polygon, bt);
            break;
        case T::e_edge:
            if (b->GetType() == T::e_circle) b2CollideEdgeAndCircle(&m, static_cast<const b2EdgeShape*>(a), at, circle, bt);
            else if (b->GetType() == T::e_polygon) b2CollideEdgeAndPolygon(&m, static_cast<const b2EdgeShape*>(a), at, polygon, bt);
            break;
        default: break;
    }
    if (m.pointCount == 0) return 0;
    b2WorldManifold world;
    world.Initialize(&m, at, a->m_radius, bt, b->m_radius);
    float depth = 0;
    for (int i = 0; i < m.pointCount; ++i) depth = std::max(depth, -world.separations[i]);
    return depth;
}

}  // namespace

float FixtureOverlapDepth(const b2Fixture& a, const b2Transform& at, const b2Fixture& b, const b2Transform& bt) {
    // A chain is a run of edges: each child on its own.
    auto child = [](const b2Fixture& f, int index, b2EdgeShape& edge) -> const b2Shape* {
        if (f.GetType() != b2Shape::e_chain) return f.GetShape();
        static_cast<const b2ChainShape*>(f.GetShape())->GetChildEdge(&edge, index);
        return &edge;
    };
    float depth = 0;
    b2EdgeShape edgeA, edgeB;
    for (int i = 0; i < a.GetShape()->GetChildCount(); ++i)
        for (int j = 0; j < b.GetShape()->GetChildCount(); ++j)
            depth = std::max(depth, ConvexDepth(child(a, i, edgeA), at, child(b, j, edgeB), bt));
    return depth;
}
