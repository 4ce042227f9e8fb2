#pragma once
// One checked play of a level: what is drawn (its hint, nothing, or a simple wrong stroke) and
// what came of it. PlayTrial runs the real game headless in the calling process; the level
// checker gives each trial a worker process of its own, as the game's scene is made of
// singletons.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

enum class Trial {
    Hint,        // the level's own hint: it must win
    NoStroke,    // nothing drawn: it must not win; placement and early motion are watched here
    BallOnHero,  // a ball dropped on the hero from high up
    FarLine,     // a short bar drawn where nothing is near
    Dot,         // the smallest shape the game takes, where nothing is near
};

// How the checker's lines name the trial, e.g. "a ball dropped on the hero".
const char* TrialName(Trial trial);

struct TrialFindings {
    std::string outcome = "none";        // "win", "lose" or "none", as in a run's report
    std::vector<std::string> placement;  // out of the view, or overlapping, at the start
    std::vector<std::string> motion;     // bodies that moved before any stroke, not meant to
    std::string strokeAt;                // where a wrong stroke was drawn, e.g. "(2.30, 1.90)"
    std::string error;                   // why the trial could not be played; empty when it was
};

std::string TrialFindingsToJson(const TrialFindings& findings);
// A findings record with `error` set when the text is not one.
TrialFindings TrialFindingsFromJson(std::string_view text);

struct TrialSetup {
    std::string resourcesDir;  // searched before the shipped resources; may be empty
    std::string assetsDir;     // empty: the assets next to the binary
    std::filesystem::path dataDir;  // a fresh folder for the run's progress
};

// A trial plays at most this long; it ends as soon as the level is decided.
inline constexpr double kTrialSeconds = 12;

TrialFindings PlayTrial(const TrialSetup& setup, int level, bool destructive, Trial trial);
