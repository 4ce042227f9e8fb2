#pragma once
// How well one mode's levels stand up as puzzles, from the level checker's trials: how many
// levels each plain stroke wins, which levels fall to several of them, how often the hint still
// wins traced by a finger or started later, and how many runs end undecided. Each figure has a
// limit; a limit that is enforced fails the check when broken, the others are only reported.
#include <string>
#include <vector>

#include "app/LevelChecker.h"

namespace app {

struct PuzzleLimit {
    double share;   // of the mode's levels checked
    bool enforced;  // a broken limit fails the check
};

inline constexpr int kManyStrokes = 3;

struct PuzzleLimits {
    PuzzleLimit strokeWins{0.15, false};   // no plain stroke wins more levels than this
    PuzzleLimit manyStrokes{0.05, false};  // at most this many fall to kManyStrokes plain strokes or more
    PuzzleLimit fingerSafe{0.85, false};   // at least this many hints win every finger's try
    PuzzleLimit everyStart{1.0, false};    // this many hints, exactly traced, win from every start
};

struct ModeFigures {
    bool destructive = false;
    int levels = 0;
    std::vector<std::pair<Trial, std::vector<int>>> strokeWins;  // each plain stroke: the levels it wins at some moment
    std::vector<int> manyStrokes;                                // levels won by kManyStrokes plain strokes or more
    std::vector<int> fingerMisses;                               // levels whose hint lost some finger's try
    int fingerTries = 0, fingerWins = 0;
    std::vector<int> startMisses;  // levels whose exact hint lost from some start
    int runs = 0, undecided = 0;
};

// One record per mode that was checked, normal first.
std::vector<ModeFigures> MeasureModes(const std::vector<LevelCheck>& checks);

struct FiguresReport {
    std::vector<std::string> lines;
    bool broken = false;  // an enforced limit is broken
};
FiguresReport ReportFigures(const ModeFigures& figures, const PuzzleLimits& limits = {});

}  // namespace app
