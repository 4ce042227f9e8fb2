#pragma once
// nubbo --check-levels: every level of a range, in each mode asked for, played headless by
// trials (LevelTrial.h), each trial in a worker process of this program, as many at once as
// asked. A level passes when its hint wins, no stroke and no simple wrong stroke wins, nothing
// starts out of the view or sunk into another object, and no body moves before a stroke
// unless its kind moves by itself. Besides, the checker measures how well each mode's levels
// stand up as puzzles (LevelCheckerFigures.h). Desktop only: the browser has no worker processes.
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/LevelTrial.h"

// When the plain strokes are drawn: as the level opens to drawing, and later, once things have
// started to move.
namespace app {

inline constexpr double kPlainStrokeMoments[] = {kHintStartSeconds, 2.2, 3.6, 5.6};
// A hint must win whenever a player starts it within this window.
inline constexpr double kHintLatestStart = 3.0;

// The hint exactly traced from several starts, nothing drawn, the simple wrong strokes, and
// every plain stroke at every moment.
std::vector<TrialRun> StandardTrials();

struct LevelCheckPlan {
    std::string resourcesDir, assetsDir;  // as for a run
    int from = 1, to = 100;
    std::vector<bool> modes = {false, true};  // destructive or not
    std::vector<TrialRun> trials = StandardTrials();
    // Each level's hint traced this many times with a finger's error, each try with its own
    // seed and start within the hint's window.
    int fingerTries = 3;
    int jobs = 1;  // worker processes at once
};

struct LevelCheck {
    int level = 0;
    bool destructive = false;
    std::string missing;  // the level file that is not there; then no trial was played
    std::vector<std::pair<TrialRun, TrialFindings>> trials;  // in the plan's order, the finger's tries last

    // The first trial played of that kind.
    TrialFindings* Find(Trial trial);
    const TrialFindings* Find(Trial trial) const;
    // One line per failure, e.g. "level 12 destroy: no stroke wins".
    std::vector<std::string> Failures() const;
};

#ifndef __EMSCRIPTEN__
// Plays every trial of the plan; the checks in level order, each mode of a level together.
std::vector<LevelCheck> CheckLevels(const LevelCheckPlan& plan);

// The whole command: the failure lines and the total line on stdout; 0 when nothing failed.
int RunLevelChecker(const CommandLine& options);
#endif

}  // namespace app
