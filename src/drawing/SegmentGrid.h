#pragma once
// Segments of a stroke filed under the cells of a uniform grid that their bounding boxes cover,
// so a crossing test looks only at the segments near the one it tests, however long the stroke.
// A segment too big for the grid, or with a coordinate that is not a finite number, is kept
// aside and looked at by every query; a query too big for the grid looks at every segment.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "drawing/StrokeGeometry.h"

namespace drawing {

class SegmentGrid {
public:
    // About ten finger steps a side: a cell holds a handful of segments of a plain stroke.
    static constexpr float kCellSize = 0.5f;
    static constexpr int kMaxCells = 64;  // a bigger box is kept aside or answered by a scan

    void Clear();
    size_t Size() const { return segments_.size(); }
    const myLine& operator[](size_t i) const { return segments_[i]; }
    // Files the segment as number Size().
    void Add(const myLine& segment);

    // Whether test(i) holds for a stored segment i >= first whose box shares a cell with the
    // query's box grown by pad on every side. Every segment whose box comes within pad of the
    // query's (touching included) is tested; others may be. Each is tested at most once.
    template <class Test>
    bool AnyNear(const myLine& query, float pad, size_t first, Test&& test) const;

private:
    struct CellRange {
        int32_t x0, y0, x1, y1;
    };
    static bool Cells(const myLine& segment, float pad, CellRange& out);
    static uint64_t Key(int32_t x, int32_t y) { return (uint64_t(uint32_t(x)) << 32) | uint32_t(y); }
    bool FirstVisit(uint32_t i) const;
    void NextQuery() const;

    std::vector<myLine> segments_;
    std::unordered_map<uint64_t, std::vector<uint32_t>> cells_;
    std::vector<uint32_t> aside_;
    // A segment found in several cells of one query is tested once: the query that saw it last.
    mutable std::vector<uint32_t> seenBy_;
    mutable uint32_t query_ = 0;
};

template <class Test>
bool SegmentGrid::AnyNear(const myLine& query, float pad, size_t first, Test&& test) const {
    CellRange range;
    if (!Cells(query, pad, range)) {
        for (size_t i = first; i < segments_.size(); ++i)
            if (test(i)) return true;
        return false;
    }
    for (uint32_t i : aside_)
        if (i >= first && test(size_t(i))) return true;
    NextQuery();
    for (int32_t x = range.x0; x <= range.x1; ++x)
        for (int32_t y = range.y0; y <= range.y1; ++y) {
            auto cell = cells_.find(Key(x, y));
            if (cell == cells_.end()) continue;
            for (uint32_t i : cell->second)
                if (i >= first && FirstVisit(i) && test(size_t(i))) return true;
        }
    return false;
}

}  // namespace drawing
