#pragma once
// The shapes a collider is made of, in its body's frame. The world cleans them and hands them to
// Box2D; a collider only describes them.
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Transform.h"

namespace engine {

struct ShapeSet {
    struct Circle {
        Vec2 center;
        float radius = 0;
        float densityScale = 1;  // a capsule's end circles count half: their inner halves overlap
    };
    struct Segment {
        Vec2 a, b;
    };
    std::vector<Circle> circles;
    std::vector<std::vector<Vec2>> polygons;  // convex, any winding
    std::vector<Segment> segments;
    float skin = 0;  // rounding added around polygons and segments (an edge radius)
};

// Lengths of the mapped unit axes: how much a local x and y stretch.
inline Vec2 AxisScales(const Affine& m) { return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)}; }
inline float MaxAxisScale(const Affine& m) {
    Vec2 s = AxisScales(m);
    return s.x > s.y ? s.x : s.y;
}

}  // namespace engine
