#pragma once
// A hint line as a finger draws it: pressed at its first point, then through the others a frame
// at a time, each piece split into equal steps of at most STEP world units. The runner's
// --play-hint and the lessons' pointing hand both draw it this way, so a lesson shows exactly
// the stroke that the level checker wins with.
#include <vector>

#include "engine/math/Vec2.h"
#include "leveldata/LevelHintData.h"

namespace hints {

inline constexpr float STEP = 0.1f;  // world units a finger moves in a frame, at most

// Where the finger is on each frame of the stroke, the press first.
std::vector<engine::Vec2> FingerStroke(const leveldata::LevelHintLineData& line);

// The line outlines a ball, the shape a press held still makes: many points, all about one
// distance from its middle, closing round it.
bool IsBall(const leveldata::LevelHintLineData& line);
// The middle of the line's extent: where a held press makes the ball the line outlines.
engine::Vec2 Middle(const leveldata::LevelHintLineData& line);

}  // namespace hints
