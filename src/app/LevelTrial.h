#pragma once
// One checked play of a level: what is drawn (its hint, nothing, or a plain stroke that knows
// nothing of the level but where the hero and the obstacles are), when it is drawn, and what
// came of it. PlayTrial runs the real game headless in the calling process; the level checker
// gives each trial a worker process of its own, as the game's scene is made of singletons.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "app/HintScript.h"

namespace app {

enum class Trial {
    Hint,        // the level's own hint: it must win
    NoStroke,    // nothing drawn: it must not win; placement and early motion are watched here
    BallOnHero,  // a ball dropped on the hero from high up
    FarLine,     // a short bar drawn where nothing is near
    Dot,         // the smallest shape the game takes, where nothing is near
    // Plain strokes a new player tries, from here to the end. They should not win: how many
    // levels each one wins is measured, per mode.
    Roof,           // a flat bar over the hero's head
    Tent,           // an upturned V over the hero, its feet on his floor
    WallLeft,       // an upright bar on his left
    WallRight,      // and on his right
    BoxBeside,      // a small box just left of him
    CupBeside,      // a U just right of him
    BallAbove,      // a ball a little above his head
    BallBeside,     // a ball at his shoulder
    MiddleBar,      // a long bar across the middle of the view
    CornerBlob,     // a round blob in the top corner away from him
    StraightLine,   // a line with no area over him: the game must refuse it
    ShoulderBall,   // a ball on the far shoulder of the obstacle nearest him
    RampUnder,      // a wedge under that obstacle, low on his side
    BigBlob,        // a big round scribble over him
    SlopeBeside,    // a long wedge on his floor, high at his side
    PillarUnder,    // an upright bar under the obstacle nearest him, to hold it up
    BallOnNearest,  // a ball dropped on the obstacle or device nearest him
    PushBag,        // a slab leaning on the bag's far side, to tip it toward him
};
inline constexpr Trial kFirstPlainStroke = Trial::Roof, kLastPlainStroke = Trial::PushBag;

// How the checker's lines name the trial, e.g. "a ball dropped on the hero".
const char* TrialName(Trial trial);
bool IsPlainStroke(Trial trial);

// A trial as played: when its strokes begin and, for the hint, whether a finger traces it.
struct TrialRun {
    Trial trial = Trial::NoStroke;
    double startAt = kHintStartSeconds;
    unsigned finger = 0;  // 0: traced exactly; else the seed of a finger's error

    TrialRun(Trial trial, double startAt = kHintStartSeconds, unsigned finger = 0)
        : trial(trial), startAt(startAt), finger(finger) {}
    bool operator==(const TrialRun& other) const = default;
};

// A trial plays at most this long; it ends as soon as the level is decided.
inline constexpr double kTrialSeconds = 12;

struct TrialFindings {
    std::string outcome = "none";        // "win", "lose" or "none", as in a run's report
    std::vector<std::string> placement;  // out of the view, or overlapping, at the start
    std::vector<std::string> motion;     // bodies that moved before any stroke, not meant to
    std::string strokeAt;  // where a stroke was drawn, e.g. "(2.30, 1.90)"; empty: nothing to draw against
    std::string error;     // why the trial could not be played; empty when it was
    // With nothing drawn: when anything first moved after the level opened to drawing (its
    // length when nothing did). A stroke drawn before then meets the level as it opened.
    double stillUntil = kTrialSeconds;
};

std::string TrialFindingsToJson(const TrialFindings& findings);
// A findings record with `error` set when the text is not one.
TrialFindings TrialFindingsFromJson(std::string_view text);

struct TrialSetup {
    std::string resourcesDir;       // searched before the shipped resources; may be empty
    std::string assetsDir;          // empty: the assets next to the binary
    std::filesystem::path dataDir;  // a fresh folder for the run's progress
};

TrialFindings PlayTrial(const TrialSetup& setup, int level, bool destructive, const TrialRun& run);

}  // namespace app
