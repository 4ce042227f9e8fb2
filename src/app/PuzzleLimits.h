#pragma once
// What a mode's levels must meet to stand up as puzzles, one table per mode. Each limit is a share
// of all the levels the mode holds, so a check of part of a mode is held to what the whole would
// allow: no stroke may win more than 15 of them, wherever they lie. A limit is enforced (fails the
// check) once that mode's levels meet it; until then it is only reported.

namespace app {

struct PuzzleLimit {
    double share;   // of the mode's levels (or kinds, or episode openers) as noted below
    bool enforced;  // a broken limit fails the check
};

inline constexpr int kManyStrokes = 3;  // a level falling to this many plain strokes is too easy
inline constexpr int kKindLevels = 3;   // a kind a mode uses is met in at least this many levels

struct PuzzleLimits {
    PuzzleLimit strokeWins;     // no plain stroke wins more levels than this
    PuzzleLimit manyStrokes;    // at most this many fall to kManyStrokes plain strokes or more
    PuzzleLimit fingerSafe;     // at least this many hints win every finger's try
    PuzzleLimit everyStart;     // this many hints, exactly traced, win from every start
    PuzzleLimit sharedHints;    // at most this many levels draw the same hint as another
    PuzzleLimit sharedLayouts;  // at most this many levels lay out the same things as another
    PuzzleLimit kindsUsed;      // this share of the level kinds beyond the basic ones is in kKindLevels levels
    PuzzleLimit teaching;       // this share of the episodes' first levels teaches a kind and is won by any finger
};

inline constexpr PuzzleLimits kSaveLimits = {
    .strokeWins = {0.15, false},
    .manyStrokes = {0.05, true},
    .fingerSafe = {0.85, true},
    .everyStart = {1.0, true},
    .sharedHints = {0, false},
    .sharedLayouts = {0, false},
    .kindsUsed = {1.0, true},
    .teaching = {1.0, true},
};

inline constexpr PuzzleLimits kDestroyLimits = {
    .strokeWins = {0.15, false},
    .manyStrokes = {0.05, false},
    .fingerSafe = {0.85, true},
    .everyStart = {1.0, true},
    .sharedHints = {0, false},
    .sharedLayouts = {0, false},
    .kindsUsed = {1.0, false},
    .teaching = {1.0, false},
};

inline constexpr const PuzzleLimits& LimitsOf(bool destructive) { return destructive ? kDestroyLimits : kSaveLimits; }

}  // namespace app
