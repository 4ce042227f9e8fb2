#pragma once
// A level's hint played as a finger would draw it: each line one stroke, pressed at its first
// point, moved through the others a frame at a time and lifted at its end, one after another.
// The runner's --play-hint uses it, so the shipped levels can be checked against their hints.
#include <optional>

#include "app/InputScript.h"
#include "leveldata/LevelHintData.h"

// A level started from the command line takes drawing from about 1.4 s (its load, then the
// play controller's first wait): a hint's strokes start then.
namespace app {

inline constexpr double kHintStartSeconds = 1.6;

// How far a finger on a phone strays from a line it traces, in world units, each way.
inline constexpr float kFingerError = 0.15f;

// The level's hint in that mode; none, with a log line, when it is missing or unreadable.
std::optional<leveldata::LevelHintData> LoadLevelHint(int level, bool destructive);

// The strokes start at `startAt` seconds of the run.
InputScript HintStrokes(const leveldata::LevelHintData& hint, double startAt);

// The hint as a finger traces it: every point moved by up to `reach` each way, the same for the
// same seed.
leveldata::LevelHintData TracedByFinger(const leveldata::LevelHintData& hint, unsigned seed,
                                        float reach = kFingerError);

}  // namespace app
