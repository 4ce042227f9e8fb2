#include "engine/physics/ShapeOverlap.h"

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "engine/math/Vec2.h"

namespace engine {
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
    // Each shape is cast only once its type is known.
    auto circle = [](const b2Shape* s) { return static_cast<const b2CircleShape*>(s); };
    auto polygon = [](const b2Shape* s) { return static_cast<const b2PolygonShape*>(s); };
    auto edge = [](const b2Shape* s) { return static_cast<const b2EdgeShape*>(s); };
    const T bType = b->GetType();
    switch (a->GetType()) {
        case T::e_circle:
            b2CollideCircles(&m, circle(a), at, circle(b), bt);
            break;
        case T::e_polygon:
            if (bType == T::e_circle)
                b2CollidePolygonAndCircle(&m, polygon(a), at, circle(b), bt);
            else if (bType == T::e_polygon)
                b2CollidePolygons(&m, polygon(a), at, polygon(b), bt);
            break;
        case T::e_edge:
            if (bType == T::e_circle)
                b2CollideEdgeAndCircle(&m, edge(a), at, circle(b), bt);
            else if (bType == T::e_polygon)
                b2CollideEdgeAndPolygon(&m, edge(a), at, polygon(b), bt);
            break;
        default:
            break;
    }
    if (m.pointCount == 0) return 0;
    b2WorldManifold world;
    world.Initialize(&m, at, a->m_radius, bt, b->m_radius);
    float depth = 0;
    for (int i = 0; i < m.pointCount; ++i) depth = std::max(depth, -world.separations[i]);
    return depth;
}

float FixtureDepth(const b2Fixture& a, const b2Transform& at, const b2Fixture& b, const b2Transform& bt) {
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

b2Transform ToB2(const BodyPose& pose) {
    b2Transform t;
    t.Set(b2Vec2(pose.position.x, pose.position.y), pose.rotation * kDegToRad);
    return t;
}

}  // namespace

float OverlapDepth(const Collider2D& a, const BodyPose& at, const Collider2D& b, const BodyPose& bt) {
    const b2Transform ta = ToB2(at), tb = ToB2(bt);
    float depth = 0;
    for (const b2Fixture* fa : a.fixtures_)
        for (const b2Fixture* fb : b.fixtures_) depth = std::max(depth, FixtureDepth(*fa, ta, *fb, tb));
    return depth;
}

}  // namespace engine
