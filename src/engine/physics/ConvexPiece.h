#pragma once
// The last check before a convex piece becomes a Box2D polygon. Box2D (built with assertions)
// aborts the process on a degenerate polygon, so every piece, whatever made it, passes here.
#include <span>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

// Box2D's linear slop: points closer than this are one point.
constexpr float kWeldDistance = 0.005f;
// Pieces smaller than a square of that side carry nothing worth simulating.
constexpr double kMinPieceArea = double(kWeldDistance) * kWeldDistance;
constexpr int kMaxPieceVertices = 8;

// Welds close points, takes the convex hull, drops straight corners and, above 8 corners, the
// least significant ones. Returns the counter-clockwise piece, or nothing when less than
// kMinPieceArea is left or a point is not finite.
std::vector<Vec2> CleanConvexPiece(std::span<const Vec2> points);

// Area, centroid and polar moment of area about the centroid, per unit density.
struct AreaMoments {
    double area = 0;
    Vec2 centroid{};
    double inertia = 0;
};
AreaMoments PolygonMoments(std::span<const Vec2> convex);
AreaMoments CircleMoments(Vec2 center, float radius);

}  // namespace engine
