#pragma once
// The crossing tests of a stroke: a cheap live test while the finger moves and an exact test for
// the closing segment and the sweep at release. Points are the stroke's polyline; segment i runs
// from point i to point i + 1.
#include <span>

#include "engine/math/Vec2.h"

namespace drawing {

struct myLine {
    engine::Vec2 StartPoint;
    engine::Vec2 EndPoint;
};

namespace StrokeGeometry {

// Bounding boxes overlap strictly (touching boxes do not count). Segments sharing an endpoint
// never collide, even when they run over each other.
bool isLinesIntersect(const myLine& L1, const myLine& L2);

// Exact crossing, ends included (t or u equal to 0 or 1 crosses); parallel segments never cross.
bool GetLineIntersection(const myLine& L1, const myLine& L2);

// Live test: the newest segment against every segment but the newest `max` ones (bounding
// boxes). Needs more than `max` segments to find anything. O(n): a stroke being drawn asks
// LiveStroke, which gives the same answers at a near-constant cost.
bool isLineCollide(std::span<const engine::Vec2> points, int max);

// Closing test: the newest segment against the segments between the first `max` and the last
// `max` (exact, both ways). Needs more than 2 * `max` segments to find anything. O(n).
bool CutOffShapeLastTime(std::span<const engine::Vec2> points, int max);

// The sweep at release: every segment tested as the newest against those before it, as the
// closing test with max 5 on each prefix of the stroke. Each newest segment meets only the
// segments near it on a grid, so the whole sweep costs about O(n).
bool DoubleCheckAndOptimizeShape(std::span<const engine::Vec2> points);

}  // namespace StrokeGeometry

}  // namespace drawing
