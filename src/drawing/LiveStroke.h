#pragma once
// The committed points of the stroke being drawn, indexed so that the checks made for every
// offered point cost about the same however long the stroke is: whether a point is already in
// the stroke, and the live crossing test of a candidate point.
#include <cstdint>
#include <span>
#include <unordered_set>

#include "drawing/SegmentGrid.h"
#include "engine/math/Vec2.h"

namespace drawing {

class LiveStroke {
public:
    // The stroke was emptied or replaced.
    void Clear();
    // A point was appended to the stroke.
    void Added(engine::Vec2 point);
    // Whether the stroke holds a point equal to p (as ==: -0 equals 0, NaN equals nothing).
    bool Contains(engine::Vec2 p) const;
    // StrokeGeometry::isLineCollide of the stroke `points` (grown only by appending since the
    // last Clear) followed by `candidate`.
    bool CandidateCollides(std::span<const engine::Vec2> points, engine::Vec2 candidate, int max);

private:
    std::unordered_set<uint64_t> points_;
    SegmentGrid older_;  // the segments far enough back to be tested
};

}  // namespace drawing
