/*
 * Builds flat shapes as signed distance functions: a closure that returns how far a point is from
 * the edge, negative inside, together with a rectangle that bounds the shape. The basic shapes
 * compute the distance directly, the operators combine two shapes by min or max, and Grow, Turned
 * and Tiled wrap another shape by shifting its result or moving the point before asking it. The
 * lipschitz flag, that the distance changes no faster than the point moves, survives a combination
 * only if both parts have it.
 */
#include "engine/render/paint/Shape.h"

#include <algorithm>
#include <cmath>

namespace engine::paint {
namespace {

Rect Around(Vec2 centre, Vec2 half) { return {centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y}; }

// A rectangle of zero size still counts as a point, which Polygon and Turned use to gather bounds
// corner by corner.
Rect Join(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that do not meet give zero width or height, never a negative one.
Rect Overlap(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// A negative amount shrinks the rectangle, down to zero size at most.
Rect Padded(const Rect& r, float by) {
    return {r.x - by, r.y - by, std::max(0.f, r.width + 2 * by), std::max(0.f, r.height + 2 * by)};
}

// Projects p onto the line and clamps to the ends. The small floor avoids dividing by zero when a
// and b coincide; t is then 0 and the result is the distance to a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float t = std::clamp(Vec2::Dot(ap, ab) / std::max(ab.SqrLength(), 1e-12f), 0.f, 1.f);
    return (ap - ab * t).Length();
}

// Degrees into [0, 360).
float Wrap360(float degrees) { return std::fmod(std::fmod(degrees, 360.f) + 360.f, 360.f); }

}  // namespace

Shape Disc(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return (p - centre).Length() - radius; }, Around(centre, {radius, radius})};
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
    // The nearest point of the ellipse, in the quarter the point is in, found by walking along
    // the circle that osculates the ellipse (no trigonometry, a few steps): exact, so that a rim
    // grown around a flat ellipse stays even at its pointed ends.
    const float a = radii.x, b = radii.y, spread = a * a - b * b;
    return {[=](Vec2 p) {
                // By symmetry one quarter is enough. Both radii must be above zero, as the steps
                // below divide by them.
                Vec2 q{std::fabs(p.x - centre.x), std::fabs(p.y - centre.y)};
                // Starts from the middle of the quarter, at 45 degrees.
                float tx = 0.70710678f, ty = 0.70710678f;
                for (int i = 0; i < 4; ++i) {
                    Vec2 on{a * tx, b * ty};
                    Vec2 evolute{spread * tx * tx * tx / a, -spread * ty * ty * ty / b};  // centre of curvature
                    float r = (on - evolute).Length(), toQ = std::max((q - evolute).Length(), 1e-12f);
                    // Moves to where the line from the centre of curvature through q meets the
                    // circle of curvature, then divides by the radii to get back to unit-circle
                    // terms; the clamp keeps the walk in this quarter.
                    tx = std::clamp(((q.x - evolute.x) * r / toQ + evolute.x) / a, 0.f, 1.f);
                    ty = std::clamp(((q.y - evolute.y) * r / toQ + evolute.y) / b, 0.f, 1.f);
                    float t = std::max(std::hypot(tx, ty), 1e-12f);
                    // Back to unit length, so that (a * tx, b * ty) lies on the ellipse again.
                    tx /= t, ty /= t;
                }
                float d = (q - Vec2{a * tx, b * ty}).Length();
                return Vec2{q.x / a, q.y / b}.SqrLength() <= 1 ? -d : d;
            },
            Around(centre, radii)};
}

Shape Box(Vec2 centre, Vec2 half, float round) {
    // The rounding cannot exceed half the shorter side: a box of half size 2 by 1 asked for 5 gets
    // 1 and has fully round ends.
    round = std::clamp(round, 0.f, std::min(half.x, half.y));
    return {[=](Vec2 p) {
                Vec2 q{std::fabs(p.x - centre.x) - half.x + round, std::fabs(p.y - centre.y) - half.y + round};
                Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
                // The first term measures outside the box, the second inside. With half size 2 by
                // 1 and no rounding, a point 3 to the right gives 1 and the centre gives -1.
                return outside.Length() + std::min(std::max(q.x, q.y), 0.f) - round;
            },
            Around(centre, half)};
}

// The ends are round, being a distance to the segment; equal ends give a disc.
Shape Bar(Vec2 a, Vec2 b, float halfWidth) {
    Rect box{std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(a.x - b.x), std::fabs(a.y - b.y)};
    return {[=](Vec2 p) { return SegmentDistance(p, a, b) - halfWidth; }, Padded(box, halfWidth)};
}

// The outline closes itself and may wind either way. Fewer than three points give a shape that is
// far from everything and has empty bounds.
Shape Polygon(std::vector<Vec2> points) {
    if (points.size() < 3) return {[](Vec2) { return 1e6f; }, Rect{}};
    Rect box{points[0].x, points[0].y, 0, 0};
    for (Vec2 q : points) box = Join(box, {q.x, q.y, 0, 0});
    return {[v = std::move(points)](Vec2 p) {
                float nearest = (p - v[0]).SqrLength();
                bool inside = false;
                // j trails i by one and starts at the last point, so the closing edge is included.
                for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
                    Vec2 e = v[j] - v[i], w = p - v[i];
                    Vec2 b = w - e * std::clamp(Vec2::Dot(w, e) / std::max(e.SqrLength(), 1e-12f), 0.f, 1.f);
                    nearest = std::min(nearest, b.SqrLength());
                    // A corner at exactly the height of p counts as below it, so an outline
                    // passing that height at a corner is counted once, not twice.
                    bool fromBelow = p.y >= v[i].y, toAbove = p.y<v[j].y, leftOf = e.x * w.y> e.y * w.x;
                    // Each crossing flips the state, so where an outline overlaps itself an even
                    // number of crossings is outside.
                    if ((fromBelow && toAbove && leftOf) || (!fromBelow && !toAbove && !leftOf)) inside = !inside;
                }
                return (inside ? -1 : 1) * std::sqrt(nearest);
            },
            box};
}

// With radius 5 and half width 1, a point 4.5 from the centre gives -0.5 and one 7 away gives 1.
Shape Ring(Vec2 centre, float radius, float halfWidth) {
    float outer = radius + halfWidth;
    return {[=](Vec2 p) { return std::fabs((p - centre).Length() - radius) - halfWidth; },
            Around(centre, {outer, outer})};
}

// Runs from the first angle in the direction of growing angles, so 350 to 10 sweeps 20 degrees.
// Angles that are equal or a full turn apart wrap to 0 and give the whole ring. The bounds are
// those of the full circle even for a short arc.
Shape Arc(Vec2 centre, float radius, float halfWidth, float fromDegrees, float toDegrees) {
    float sweep = Wrap360(toDegrees - fromDegrees);
    if (sweep == 0) return Ring(centre, radius, halfWidth);
    const Vec2 start = centre + Rotate({radius, 0}, fromDegrees),
               end = centre + Rotate({radius, 0}, fromDegrees + sweep);
    float outer = radius + halfWidth;
    return {[=](Vec2 p) {
                Vec2 d = p - centre;
                float angle = Wrap360(std::atan2(d.y, d.x) * kRadToDeg - fromDegrees);
                // Within the sweep the nearest edge is the band's; past it, a round end's.
                float along = angle <= sweep ? std::fabs(d.Length() - radius)
                                             : std::min((p - start).Length(), (p - end).Length());
                return along - halfWidth;
            },
            Around(centre, {outer, outer})};
}

// Corners alternate between the two radii, starting with an outer one straight along +y: five
// points make ten corners, 36 degrees apart. Fewer than two points leave too few corners, and
// Polygon returns its empty shape.
Shape Star(Vec2 centre, float outer, float inner, int points) {
    std::vector<Vec2> outline;
    for (int i = 0; i < points * 2; ++i)
        outline.push_back(centre + Rotate({0, i % 2 ? inner : outer}, 180.f * i / points));
    return Polygon(std::move(outline));
}

Shape Above(float y) {
    return {[=](Vec2 p) { return y - p.y; }, Overlap(kEverywhere, {kEverywhere.x, y, kEverywhere.width, 2e6f})};
}

// Inside either is inside the union, hence the smaller distance.
Shape operator|(Shape a, Shape b) {
    Rect box = Join(a.bounds, b.bounds);
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::min(a(p), b(p)); }, box,
            a.lipschitz && b.lipschitz};
}

// Inside only where both are, hence the larger distance. Outside a corner where the two edges
// meet, this can be less than the true distance.
Shape operator&(Shape a, Shape b) {
    Rect box = Overlap(a.bounds, b.bounds);
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), b(p)); }, box,
            a.lipschitz && b.lipschitz};
}

// Negating b swaps its inside and outside. Cutting never extends a, so its bounds still hold.
Shape operator-(Shape a, Shape b) {
    return {[a = std::move(a.distance), b = std::move(b.distance)](Vec2 p) { return std::max(a(p), -b(p)); }, a.bounds,
            a.lipschitz && b.lipschitz};
}

// Lowering the distance moves the edge outward; a negative amount shrinks the shape.
Shape Grow(Shape shape, float by) {
    return {[d = std::move(shape.distance), by](Vec2 p) { return d(p) - by; }, Padded(shape.bounds, by),
            shape.lipschitz};
}

// The bounds enclose the four turned corners of the old ones, so they can be looser than the
// shape, and more so with each further turn.
Shape Turned(Shape shape, Vec2 pivot, float degrees) {
    const Rect& b = shape.bounds;
    Rect box{};
    const Vec2 corners[4] = {{b.x, b.y}, {b.x + b.width, b.y}, {b.x, b.y + b.height}, {b.x + b.width, b.y + b.height}};
    for (int k = 0; k < 4; ++k) {
        Vec2 q = pivot + Rotate(corners[k] - pivot, degrees);
        box = k == 0 ? Rect{q.x, q.y, 0, 0} : Join(box, {q.x, q.y, 0, 0});
    }
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {[d = std::move(shape.distance), pivot, c, s](Vec2 p) {
                Vec2 q = p - pivot;  // turned back by the angle
                // The point turns the opposite way to the shape: at 90 degrees, an offset of (0,
                // 1) asks the original about (1, 0).
                return d(pivot + Vec2{q.x * c + q.y * s, -q.x * s + q.y * c});
            },
            box, shape.lipschitz};
}

// Folds the point into the cell around the centre of the bounds: with a period of 4, an offset of
// 9 becomes 1. Only that cell's copy is asked, so the distance can jump at cell borders, which is
// why the lipschitz flag is cleared, and parts reaching past half a period are cut off. Both
// periods must be non-zero.
Shape Tiled(Shape shape, Vec2 period) {
    const Vec2 centre = shape.bounds.Center();
    return {[d = std::move(shape.distance), centre, period](Vec2 p) {
                Vec2 q = p - centre;
                q.x -= period.x * std::round(q.x / period.x);
                q.y -= period.y * std::round(q.y / period.y);
                return d(centre + q);
            },
            kEverywhere, false};
}

}  // namespace engine::paint
