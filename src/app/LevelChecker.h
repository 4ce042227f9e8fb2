#pragma once
// nubbo --check-levels: every level of a range, in each mode asked for, played headless by
// trials (LevelTrial.h), each trial in a worker process of this program, as many at once as
// asked. A level passes when its hint wins, no stroke and no simple wrong stroke wins, nothing
// starts out of the view or sunk into another object, and no body moves before a stroke
// unless its kind moves by itself. Desktop only: the browser has no worker processes.
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/LevelTrial.h"

struct LevelCheckPlan {
    std::string resourcesDir, assetsDir;  // as for a run
    int from = 1, to = 100;
    std::vector<bool> modes = {false, true};  // destructive or not
    std::vector<Trial> trials = {Trial::Hint, Trial::NoStroke, Trial::BallOnHero, Trial::FarLine, Trial::Dot};
    int jobs = 1;  // worker processes at once
};

struct LevelCheck {
    int level = 0;
    bool destructive = false;
    std::string missing;  // the level file that is not there; then no trial was played
    std::vector<std::pair<Trial, TrialFindings>> trials;  // in the plan's order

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
