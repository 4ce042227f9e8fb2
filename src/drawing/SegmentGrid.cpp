#include "drawing/SegmentGrid.h"

#include <algorithm>
#include <cmath>

namespace drawing {

namespace {

constexpr float kInverseCell = 1 / SegmentGrid::kCellSize;
constexpr float kLargestCell = 1 << 30;

// The cell of one coordinate: rounding may move a value across a cell border, but never
// out of order, so a point inside two boxes always lands in a cell both of them cover.
bool CellOf(float v, int32_t& out) {
    float scaled = std::floor(v * kInverseCell);
    if (!(std::fabs(scaled) < kLargestCell)) return false;  // also refuses NaN
    out = static_cast<int32_t>(scaled);
    return true;
}

}  // namespace

bool SegmentGrid::Cells(const myLine& s, float pad, CellRange& out) {
    float minX = std::min(s.StartPoint.x, s.EndPoint.x) - pad, maxX = std::max(s.StartPoint.x, s.EndPoint.x) + pad;
    float minY = std::min(s.StartPoint.y, s.EndPoint.y) - pad, maxY = std::max(s.StartPoint.y, s.EndPoint.y) + pad;
    if (!CellOf(minX, out.x0) || !CellOf(maxX, out.x1) || !CellOf(minY, out.y0) || !CellOf(maxY, out.y1)) return false;
    int64_t count = (int64_t(out.x1) - out.x0 + 1) * (int64_t(out.y1) - out.y0 + 1);
    return count <= kMaxCells;
}

void SegmentGrid::Clear() {
    segments_.clear();
    cells_.clear();
    aside_.clear();
    seenBy_.clear();
    query_ = 0;
}

void SegmentGrid::Add(const myLine& segment) {
    auto index = static_cast<uint32_t>(segments_.size());
    segments_.push_back(segment);
    seenBy_.push_back(0);
    CellRange range;
    // Stored boxes are not grown: a query's pad covers both sides.
    if (!Cells(segment, 0, range)) {
        aside_.push_back(index);
        return;
    }
    for (int32_t x = range.x0; x <= range.x1; ++x)
        for (int32_t y = range.y0; y <= range.y1; ++y) cells_[Key(x, y)].push_back(index);
}

void SegmentGrid::NextQuery() const {
    if (++query_ == 0) {  // wrapped: forget every mark
        std::fill(seenBy_.begin(), seenBy_.end(), 0);
        query_ = 1;
    }
}

bool SegmentGrid::FirstVisit(uint32_t i) const {
    if (seenBy_[i] == query_) return false;
    seenBy_[i] = query_;
    return true;
}

}  // namespace drawing
