#pragma once
// What a level file may hold, so that any level builds and steps within a frame: the range of
// every number, and how many objects it may place.
#include <optional>
#include <string_view>

#include "foundation/RecordJson.h"
#include "leveldata/LevelData.h"

namespace leveldata {

namespace level_limits {

// Positions (and motion offsets) stay this close to the origin; the view is a few units wide.
inline constexpr double kFarthest = 500;
// Widths, heights and scales stay below this.
inline constexpr double kLargest = 200;
// What one level may place, counted in bodies: most objects are one, mice included; a rope is
// its ring and six links, a seesaw its board and stand, a cannon itself and its ball. Even all
// piled at one point, that many step well within a frame.
inline constexpr int kMaxBodies = 80;

// The range of the floats under `key` in a level record; none for a key the table lacks.
std::optional<foundation::record_json::Range> FloatRange(std::string_view key);

// Keeps the objects that fit in kMaxBodies, in file order, and drops the rest with a log line
// naming `source` and the list.
void CapObjectCounts(LevelData& level, std::string_view source);

}  // namespace level_limits

}  // namespace leveldata
