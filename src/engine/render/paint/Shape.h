#pragma once
// Flat shapes for pictures painted in code. A Shape is a signed distance to its edge (negative
// inside) with a box that holds all of it: the distance gives soft edges of exactly one pixel at
// any scale, the box keeps painting to the pixels the shape can reach. Units are the caller's
// (world units, pixels, tile units), y up.
//
// Primitives give the true distance; unions, intersections, differences, growing and turning
// keep it exact enough at the edge, which is all that painting needs.
#include <functional>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine::paint {

// Bounds of a shape that has no edge to bound it (a half plane, a repeating pattern).
inline constexpr Rect kEverywhere{-1e6f, -1e6f, 2e6f, 2e6f};

struct Shape {
    std::function<float(Vec2)> distance;  // < 0 inside, > 0 outside
    Rect bounds = kEverywhere;            // nothing outside it is inside
    // The distance changes no faster than the point moves (1-Lipschitz): a point far from the
    // edge then speaks for the points around it. True of every shape here but a tiled one,
    // whose distance jumps where one copy's cell meets the next.
    bool lipschitz = true;

    bool Contains(Vec2 p) const { return distance(p) <= 0; }
};

Shape Disc(Vec2 centre, float radius);
Shape Ellipse(Vec2 centre, Vec2 radii);
// A box of half size `half` whose corners are rounded by `round`.
Shape Box(Vec2 centre, Vec2 half, float round = 0);
// A bar with round ends from a to b.
Shape Bar(Vec2 a, Vec2 b, float halfWidth);
// A closed outline, by the even-odd rule.
Shape Polygon(std::vector<Vec2> points);
// A band of half width `halfWidth` along a whole circle.
Shape Ring(Vec2 centre, float radius, float halfWidth);
// A band along a circle from `fromDegrees` to `toDegrees` counter-clockwise, with round ends.
Shape Arc(Vec2 centre, float radius, float halfWidth, float fromDegrees, float toDegrees);
// A star of `points` tips, the first straight up.
Shape Star(Vec2 centre, float outer, float inner, int points = 5);
// Everything at the height y and above (clips other shapes).
Shape Above(float y);

Shape operator|(Shape a, Shape b);  // union
Shape operator&(Shape a, Shape b);  // intersection
Shape operator-(Shape a, Shape b);  // a without b
// The shape grown by `by` on every side (shrunk where `by` is negative).
Shape Grow(Shape shape, float by);
// The shape turned by `degrees` counter-clockwise about `pivot`.
Shape Turned(Shape shape, Vec2 pivot, float degrees);
// The shape repeated every `period` in x and y, for seamless tiles. The copies must not
// overlap: the shape fits in one period around the centre of its bounds.
Shape Tiled(Shape shape, Vec2 period);

}  // namespace engine::paint
