/*
 * Tests a stroke's newest segment against older ones, either by bounding boxes or by solving for
 * the crossing point. No state is kept between calls. DoubleCheckAndOptimizeShape gives the answer
 * of CutOffShapeLastTime for every prefix, with a SegmentGrid in place of the full scan.
 */
#include "drawing/StrokeGeometry.h"

#include <algorithm>

#include "drawing/SegmentGrid.h"

namespace drawing {

namespace StrokeGeometry {

using engine::Vec2;

namespace {

constexpr int kSweepMax = 5;
// How far outside both boxes rounding may put a crossing the exact test accepts.
constexpr float kCrossingPad = 1e-3f;

myLine Segment(std::span<const Vec2> points, size_t i) { return {points[i], points[i + 1]}; }

}  // namespace

bool isLinesIntersect(const myLine& L1, const myLine& L2) {
    if (L1.StartPoint == L2.StartPoint || L1.StartPoint == L2.EndPoint || L1.EndPoint == L2.StartPoint ||
        L1.EndPoint == L2.EndPoint)
        return false;
    float min1x = std::min(L1.StartPoint.x, L1.EndPoint.x), max1x = std::max(L1.StartPoint.x, L1.EndPoint.x);
    float min1y = std::min(L1.StartPoint.y, L1.EndPoint.y), max1y = std::max(L1.StartPoint.y, L1.EndPoint.y);
    float min2x = std::min(L2.StartPoint.x, L2.EndPoint.x), max2x = std::max(L2.StartPoint.x, L2.EndPoint.x);
    float min2y = std::min(L2.StartPoint.y, L2.EndPoint.y), max2y = std::max(L2.StartPoint.y, L2.EndPoint.y);
    // Can report segments that never meet: (0,0)-(4,4) and (3,0)-(4,1) are parallel, yet their
    // boxes overlap.
    return max1x > min2x && max2x > min1x && max1y > min2y && max2y > min1y;
}

bool GetLineIntersection(const myLine& L1, const myLine& L2) {
    Vec2 r = L1.EndPoint - L1.StartPoint;
    Vec2 s = L2.EndPoint - L2.StartPoint;
    float d = r.x * s.y - r.y * s.x;
    // Solves L1.StartPoint + t * r = L2.StartPoint + u * s. For (0,0)-(2,2) and (0,2)-(2,0), d is
    // -8 and both t and u are 0.5, the point (1,1).
    Vec2 w = L1.StartPoint - L2.StartPoint;
    // With d = 0 the quotients are infinite or NaN, which no range test accepts.
    float t = (w.y * s.x - w.x * s.y) / d;
    float u = (r.x * w.y - r.y * w.x) / d;
    return t >= 0 && t <= 1 && u >= 0 && u <= 1;
}

bool isLineCollide(std::span<const Vec2> points, int max) {
    if (points.size() <= 1) return false;
    size_t segments = points.size() - 1;
    // Keeps the unsigned segments - max below from wrapping. With 12 segments and max 5, the
    // newest (11) meets 0 to 6.
    if (max < 0 || segments < static_cast<size_t>(max)) return false;
    myLine newest = Segment(points, segments - 1);
    for (size_t i = 0; i < segments - max; ++i)
        if (isLinesIntersect(newest, Segment(points, i))) return true;
    return false;
}

bool CutOffShapeLastTime(std::span<const Vec2> points, int max) {
    if (points.size() <= 1 || max < 0) return false;
    size_t segments = points.size() - 1;
    if (segments < 2 * static_cast<size_t>(max)) return false;
    myLine newest = Segment(points, segments - 1);
    // With 12 segments and max 5 only segments 5 and 6 are tested; with 10 none are.
    for (size_t i = max; i < segments - max; ++i) {
        myLine other = Segment(points, i);
        // Swapping the arguments can round differently at the ends, so both orders must agree.
        if (GetLineIntersection(other, newest) && GetLineIntersection(newest, other)) return true;
    }
    return false;
}

bool DoubleCheckAndOptimizeShape(std::span<const Vec2> points) {
    // The closing test of every prefix, its older segments filed on a grid as they come into
    // range, so that each newest segment meets only its neighbours.
    SegmentGrid older;
    // Segments are filed in order, so grid numbers equal segment numbers. At 10 segments the grid
    // holds 0 to 4, all below the first one tested; at 11, segment 5 becomes the first candidate.
    for (size_t segments = 2 * kSweepMax; segments < points.size(); ++segments) {
        while (older.Size() < segments - kSweepMax) older.Add(Segment(points, older.Size()));
        myLine newest = Segment(points, segments - 1);
        auto crosses = [&](size_t i) {
            const myLine& other = older[i];
            return GetLineIntersection(other, newest) && GetLineIntersection(newest, other);
        };
        if (older.AnyNear(newest, kCrossingPad, kSweepMax, crosses)) return true;
    }
    return false;
}

}  // namespace StrokeGeometry

}  // namespace drawing
