/*
 * Turns a hint line's corner points into per-frame finger positions, and tells whether the line
 * outlines a ball. The ball test measures from the centre that Middle gives, first checking that
 * the points keep an even distance from it, then that they enclose enough area. Only x and y are
 * used.
 */
#include "hints/FingerStroke.h"

#include <algorithm>
#include <cmath>

namespace hints {

using engine::Vec2;

namespace {
constexpr size_t kBallPoints = 8;       // a drawn ball has many; a box has four corners
constexpr float kRoundness = 0.15f;     // how far a point may stray from the mean distance
constexpr float kFilledCircle = 0.85f;  // of a circle's area the outline must enclose
constexpr float kPi = 3.14159265f;
}  // namespace

std::vector<Vec2> FingerStroke(const leveldata::LevelHintLineData& line) {
    std::vector<Vec2> path;
    if (line.listPoints.empty()) return path;
    path.push_back(line.listPoints.front().ToVec2());
    for (size_t i = 1; i < line.listPoints.size(); ++i) {
        const foundation::Vector3& a = line.listPoints[i - 1];
        const foundation::Vector3& b = line.listPoints[i];
        const float length = std::hypot(b.x - a.x, b.y - a.y);
        // Rounding up keeps a step within STEP: a piece 0.25 long gets 3 steps, not 2. Two equal
        // points have length 0 and still get one step, which holds the finger for a frame and
        // keeps the division by steps valid.
        const int steps = std::max(1, static_cast<int>(std::ceil(length / STEP)));
        for (int s = 1; s <= steps; ++s) {
            const float k = static_cast<float>(s) / steps;
            path.push_back({a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k});
        }
    }
    return path;
}

// The centre of the bounding box, not the average, so crowded points do not pull it aside: x
// values 0, 0, 0 and 4 give 2, not 1.
Vec2 Middle(const leveldata::LevelHintLineData& line) {
    if (line.listPoints.empty()) return {};
    Vec2 low = line.listPoints.front().ToVec2(), high = low;
    for (const foundation::Vector3& p : line.listPoints) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return (low + high) * 0.5f;
}

bool IsBall(const leveldata::LevelHintLineData& line) {
    const auto& points = line.listPoints;
    if (points.size() < kBallPoints) return false;
    const Vec2 middle = Middle(line);
    float mean = 0;
    for (const foundation::Vector3& p : points) mean += Vec2::Distance(p.ToVec2(), middle);
    mean /= static_cast<float>(points.size());
    // All points coincide, so there is no radius to compare with.
    if (mean <= 0) return false;
    float area = 0;  // the shoelace formula, closed back to the first point
    for (size_t i = 0; i < points.size(); ++i) {
        const foundation::Vector3& a = points[i];
        const foundation::Vector3& b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
        if (std::abs(Vec2::Distance(a.ToVec2(), middle) - mean) > kRoundness * mean) return false;
    }
    // The sum is twice the area and its sign follows the drawing direction. Eight even points on a
    // circle of radius 1 enclose about 2.83, above the 2.67 needed.
    return std::abs(area) / 2 >= kFilledCircle * kPi * mean * mean;
}

}  // namespace hints
