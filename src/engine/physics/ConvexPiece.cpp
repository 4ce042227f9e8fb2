/*
 * Turns loose points into a polygon fit for Box2D, and computes the area, centroid and inertia of
 * polygons and circles. CleanConvexPiece works in doubles through welding, hull, straight corners,
 * corner limit and area, then checks once more after rounding to float. A piece that fails any
 * stage comes back empty, so callers must test for that.
 */
#include "engine/physics/ConvexPiece.h"

#include <box2d/b2_common.h>

#include <algorithm>
#include <cmath>

namespace engine {

// Box2D's values are repeated in the header, which doesn't include Box2D; a build with other
// settings stops here.
static_assert(kWeldDistance == b2_linearSlop);
static_assert(kMaxPieceVertices == b2_maxPolygonVertices);

namespace {

struct Point {
    double x, y;
};

double Turn(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }
double Distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// A corner closer than this to the line through its neighbours is straight.
constexpr double kStraightTolerance = 0.1 * kWeldDistance;

// Andrew's monotone chain; collinear points are not kept.
std::vector<Point> ConvexHull(std::vector<Point> points) {
    std::sort(points.begin(), points.end(), [](Point a, Point b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Needs at least one point, since size() - 1 below would wrap; the caller passes three or
    // more. The two chains together fit in twice the input.
    std::vector<Point> hull(2 * points.size());
    size_t k = 0;
    for (const Point& p : points) {
        while (k >= 2 && Turn(hull[k - 2], hull[k - 1], p) <= 0) --k;
        hull[k++] = p;
    }
    // The last sorted point already ends the lower chain, so the walk back starts one before it.
    // The bound k + 1 keeps this pass from popping the lower chain.
    for (size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && Turn(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
        hull[k++] = points[i];
    }
    hull.resize(k > 0 ? k - 1 : 0);  // the last point repeats the first
    return hull;
}

// Area of the triangle a corner adds to the hull: the smallest goes first.
double CornerArea(const std::vector<Point>& ring, size_t i) {
    size_t n = ring.size();
    return Turn(ring[(i + n - 1) % n], ring[i], ring[(i + 1) % n]) / 2;
}

bool IsStraight(const std::vector<Point>& ring, size_t i) {
    size_t n = ring.size();
    Point a = ring[(i + n - 1) % n], c = ring[(i + 1) % n];
    double base = Distance(a, c);
    // Twice the triangle's area divided by its base is the corner's distance from the line. For
    // (0,0), (1,0.0004), (2,0) that is 0.0008 / 2 = 0.0004, below the tolerance of 0.0005, so the
    // corner is straight. Coinciding neighbours leave no line to measure from and count as
    // straight too.
    return base <= 0 || std::fabs(Turn(a, ring[i], c)) / base < kStraightTolerance;
}

double RingArea(const std::vector<Point>& ring) {
    double twice = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Point& a = ring[i];
        const Point& b = ring[(i + 1) % ring.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

}  // namespace

std::vector<Vec2> CleanConvexPiece(std::span<const Vec2> points) {
    std::vector<Point> welded;
    for (const Vec2& v : points) {
        // One bad coordinate drops the whole piece: a NaN compares false with everything and would
        // break the ordering the hull's sort needs.
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) return {};
        Point p{v.x, v.y};
        // Compares with every point kept so far, not just the previous one; of a close group the
        // first stays.
        bool distinct =
            std::none_of(welded.begin(), welded.end(), [&](Point q) { return Distance(p, q) < kWeldDistance; });
        if (distinct) welded.push_back(p);
    }
    if (welded.size() < 3) return {};

    std::vector<Point> ring = ConvexHull(std::move(welded));
    for (size_t i = 0; i < ring.size() && ring.size() >= 3;) {
        if (IsStraight(ring, i)) {
            ring.erase(ring.begin() + static_cast<long>(i));
            i = 0;  // removing a corner changes its neighbours' turns
        } else {
            ++i;
        }
    }
    // Areas are worked out afresh after each removal, because cutting a corner changes those of
    // its two neighbours. Dropping corners keeps the ring convex.
    while (ring.size() > static_cast<size_t>(kMaxPieceVertices)) {
        size_t smallest = 0;
        for (size_t i = 1; i < ring.size(); ++i)
            if (CornerArea(ring, i) < CornerArea(ring, smallest)) smallest = i;
        ring.erase(ring.begin() + static_cast<long>(smallest));
    }
    if (ring.size() < 3 || RingArea(ring) < kMinPieceArea) return {};

    std::vector<Vec2> out;
    out.reserve(ring.size());
    for (const Point& p : ring) out.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    // Rounding to float can merge points again; Box2D must never see that.
    for (size_t i = 0; i < out.size(); ++i)
        if ((out[i] - out[(i + 1) % out.size()]).Length() < kWeldDistance) return {};
    return out;
}

// Fans signed triangles out from the first corner, so the corners must run counter-clockwise:
// clockwise ones sum to a negative area and give all zeros, as do fewer than three.
AreaMoments PolygonMoments(std::span<const Vec2> convex) {
    AreaMoments m;
    if (convex.size() < 3) return m;
    // Relative to the first corner, so far-off pieces keep their precision.
    Point origin{convex[0].x, convex[0].y};
    double area = 0, cx = 0, cy = 0, second = 0;
    for (size_t i = 1; i + 1 < convex.size(); ++i) {
        Point a{convex[i].x - origin.x, convex[i].y - origin.y};
        Point b{convex[i + 1].x - origin.x, convex[i + 1].y - origin.y};
        double d = a.x * b.y - a.y * b.x;
        double triangle = d / 2;
        area += triangle;
        // One corner of each triangle is the origin, so its centroid is (a + b) / 3, weighted here
        // by area.
        cx += triangle * (a.x + b.x) / 3;
        cy += triangle * (a.y + b.y) / 3;
        second += d / 12 * (a.x * a.x + a.x * b.x + b.x * b.x + a.y * a.y + a.y * b.y + b.y * b.y);
    }
    if (area <= 0) return m;
    cx /= area;
    cy /= area;
    m.area = area;
    m.centroid = {static_cast<float>(origin.x + cx), static_cast<float>(origin.y + cy)};
    // Moves the moment from the first corner to the centroid (parallel axes). A unit square has
    // second = 2/3 and 1 * (0.25 + 0.25) to subtract, which leaves 1/6. The floor catches rounding
    // below zero on slivers.
    m.inertia = std::max(0.0, second - area * (cx * cx + cy * cy));
    return m;
}

AreaMoments CircleMoments(Vec2 center, float radius) {
    double r = radius;
    double area = 3.14159265358979323846 * r * r;
    // Radius 2 gives area 4 pi and inertia 4 pi * 4 / 2 = 8 pi.
    return {area, center, area * r * r / 2};
}

}  // namespace engine
