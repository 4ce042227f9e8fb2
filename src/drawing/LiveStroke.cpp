#include "drawing/LiveStroke.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace drawing {

using engine::Vec2;

namespace {

uint32_t Bits(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Equal points give equal keys: both zeros are one. NaN has no key (it equals nothing).
bool KeyOf(Vec2 p, uint64_t& key) {
    if (std::isnan(p.x) || std::isnan(p.y)) return false;
    float x = p.x == 0 ? 0.f : p.x, y = p.y == 0 ? 0.f : p.y;
    key = (uint64_t(Bits(x)) << 32) | Bits(y);
    return true;
}

}  // namespace

void LiveStroke::Clear() {
    points_.clear();
    older_.Clear();
}

void LiveStroke::Added(Vec2 point) {
    if (uint64_t key; KeyOf(point, key)) points_.insert(key);
}

bool LiveStroke::Contains(Vec2 p) const {
    uint64_t key;
    return KeyOf(p, key) && points_.count(key) > 0;
}

bool LiveStroke::CandidateCollides(std::span<const Vec2> points, Vec2 candidate, int max) {
    // With the candidate the stroke has points.size() segments, the newest one ending there.
    size_t segments = points.size();
    if (segments == 0 || max < 0 || segments < static_cast<size_t>(max)) return false;
    // Segments before the newest only: with max 0 the newest meets itself, which shares its ends.
    size_t tested = std::min(segments - max, segments - 1);
    if (older_.Size() > tested) older_.Clear();  // the stroke was cut short without a Clear
    while (older_.Size() < tested) older_.Add({points[older_.Size()], points[older_.Size() + 1]});
    myLine newest{points.back(), candidate};
    auto overlaps = [&](size_t i) { return StrokeGeometry::isLinesIntersect(newest, older_[i]); };
    return older_.AnyNear(newest, 0, 0, overlaps);
}

}  // namespace drawing
