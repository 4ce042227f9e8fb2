#pragma once
// How well one mode's levels stand up as puzzles, from the level checker's trials and the level
// files: how many levels each plain stroke wins, which levels fall to several of them, how often
// the hint still wins traced by a finger or started later, how many runs end undecided, which
// levels share a hint or a layout, how many levels use each kind, and whether each episode opens
// by teaching one. Each figure has its mode's limit (PuzzleLimits.h).
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/LevelChecker.h"
#include "app/LevelVariety.h"
#include "app/PuzzleLimits.h"

namespace app {

// One level's share of the figures.
struct LevelFigures {
    int level = 0;
    std::vector<Trial> strokeWins;  // plain strokes that win it at some moment
    int fingerTries = 0, fingerWins = 0;
    std::vector<double> startsLost;  // exact starts its hint does not win from
    int runs = 0, undecided = 0;
    std::vector<int> sameHint, sameLayout;  // other levels of the mode
    std::vector<std::string> kinds;         // the taught kinds it holds
    // An episode's first level: the kinds no earlier level holds.
    std::optional<std::vector<std::string>> teaches;
    std::vector<std::string> failures;  // the checker's lines against it
};

struct ModeFigures {
    bool destructive = false;
    int levels = 0;      // checked
    int modeLevels = 0;  // the mode holds; the limits count these (0: as many as were checked)
    std::vector<std::pair<Trial, std::vector<int>>> strokeWins;  // each plain stroke: the levels it wins at some moment
    std::vector<int> manyStrokes;                                // levels won by kManyStrokes plain strokes or more
    std::vector<int> fingerMisses;                               // levels whose hint lost some finger's try
    int fingerTries = 0, fingerWins = 0;
    std::vector<int> startMisses;  // levels whose exact hint lost from some start
    int runs = 0, undecided = 0;
    // From the files, where at least one of the pair was checked.
    std::vector<std::pair<int, int>> sameHints, sameLayouts;
    std::vector<std::pair<std::string, std::vector<int>>> kindLevels;  // each taught kind, over the whole mode
    int openersInMode = 0;
    std::vector<LevelFigures> perLevel;  // in level order
};

// Every level file and hint of each mode, destructive or not, for the figures the files give.
using StoredModes = std::map<bool, std::vector<StoredLevel>>;

// One record per mode that was checked, normal first.
std::vector<ModeFigures> MeasureModes(const std::vector<LevelCheck>& checks, const StoredModes& stored = {});

// One figure against its limit.
struct Figure {
    std::string key;   // for machines, e.g. "strokeWins"
    std::string text;  // for the checker's line, without the verdict
    int value = 0;     // what was measured
    int limit = 0;     // at most, or at least
    bool atLeast = false;
    bool within = true;
    bool enforced = false;
};
std::vector<Figure> MeasuredFigures(const ModeFigures& figures, const PuzzleLimits& limits);

struct FiguresReport {
    std::vector<std::string> lines;
    bool broken = false;  // an enforced limit is broken
};
FiguresReport ReportFigures(const ModeFigures& figures, const PuzzleLimits& limits = kSaveLimits);

}  // namespace app
