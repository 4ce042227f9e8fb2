#pragma once
// The plain strokes a new player tries before finding a level's idea: shapes placed by where the
// hero stands (and, for a few, the obstacle, device or bag nearest him), never by the level's
// solution.
#include <optional>

#include "app/LevelTrial.h"
#include "engine/math/Vec2.h"
#include "leveldata/LevelHintData.h"

namespace app {

struct PlainStrokeSurroundings {
    engine::Vec2 hero;                     // his centre
    engine::Rect view;                     // what the camera shows
    std::optional<engine::Rect> obstacle;  // the bounds of the obstacle nearest him, if any
    std::optional<engine::Rect> nearest;   // of the obstacle or device nearest him, if any
    std::optional<engine::Rect> bag;       // of the bag, if the level has one
};

struct PlainStroke {
    leveldata::LevelHintData lines;  // one line, drawn as the finger would draw a hint
    engine::Vec2 at;                 // where it is, for the checker's lines
};

// None for a trial that is not a plain stroke, or one drawn against a thing the level lacks.
std::optional<PlainStroke> MakePlainStroke(Trial trial, const PlainStrokeSurroundings& around);

}  // namespace app
