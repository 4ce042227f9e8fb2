// The puzzle figures count what a player would: a plain stroke that wins a level at any moment
// wins it once, a level falls to several strokes only when they differ, a hint is safe only when
// it wins every finger's try, and a stroke with nothing to be drawn against is no undecided run.
#include <gtest/gtest.h>

#include "app/LevelCheckerFigures.h"

using namespace app;

namespace {

TrialFindings Outcome(const char* outcome, const char* strokeAt = "(0.00, 0.00)") {
    TrialFindings f;
    f.outcome = outcome;
    f.strokeAt = strokeAt;
    return f;
}

LevelCheck Level(int level, std::vector<std::pair<TrialRun, TrialFindings>> trials) {
    LevelCheck check;
    check.level = level;
    check.trials = std::move(trials);
    return check;
}

std::vector<LevelCheck> FourLevels() {
    return {
        // Won by the roof at two moments and by nothing else.
        Level(1, {{TrialRun(Trial::Roof, 1.6), Outcome("win")},
                  {TrialRun(Trial::Roof, 3.6), Outcome("win")},
                  {TrialRun(Trial::Hint, 1.6), Outcome("win")},
                  {TrialRun(Trial::Hint, 2.2, 7), Outcome("win")}}),
        // Falls to three strokes; its hint loses one finger's try.
        Level(2, {{TrialRun(Trial::Roof, 1.6), Outcome("win")},
                  {TrialRun(Trial::Tent, 2.2), Outcome("win")},
                  {TrialRun(Trial::MiddleBar, 5.6), Outcome("win")},
                  {TrialRun(Trial::Hint, 1.6), Outcome("win")},
                  {TrialRun(Trial::Hint, 2.9, 8), Outcome("lose")}}),
        // Its hint loses when started late; the ramp had no obstacle to go under.
        Level(3, {{TrialRun(Trial::RampUnder, 1.6), Outcome("none", "")},
                  {TrialRun(Trial::Tent, 1.6), Outcome("none")},
                  {TrialRun(Trial::Hint, 3.0), Outcome("none")}}),
        Level(4, {{TrialRun(Trial::Roof, 1.6), Outcome("lose")}, {TrialRun(Trial::Hint, 1.6), Outcome("win")}}),
    };
}

// The shipped normal-mode limits, unenforced, with the given ones set instead.
// The normal mode's limits, every one measured only, with `set` changed.
PuzzleLimits With(std::initializer_list<std::pair<PuzzleLimit PuzzleLimits::*, PuzzleLimit>> set) {
    PuzzleLimits limits = kSaveLimits;
    for (PuzzleLimit* each : {&limits.strokeWins, &limits.manyStrokes, &limits.fingerSafe, &limits.everyStart,
                              &limits.sharedHints, &limits.sharedLayouts, &limits.kindsUsed, &limits.teaching})
        each->enforced = false;
    for (const auto& [field, limit] : set) limits.*field = limit;
    return limits;
}

TEST(LevelCheckerFigures, CountsLevelsAsAPlayerMeetsThem) {
    const std::vector<ModeFigures> modes = MeasureModes(FourLevels());
    ASSERT_EQ(modes.size(), 1u);
    const ModeFigures& m = modes[0];
    EXPECT_EQ(m.levels, 4);
    auto wins = [&](Trial trial) {
        for (const auto& [stroke, levels] : m.strokeWins)
            if (stroke == trial) return levels;
        return std::vector<int>{-1};
    };
    EXPECT_EQ(wins(Trial::Roof), (std::vector<int>{1, 2}));
    EXPECT_EQ(wins(Trial::Tent), (std::vector<int>{2}));
    EXPECT_EQ(wins(Trial::RampUnder), (std::vector<int>{}));
    EXPECT_EQ(m.manyStrokes, (std::vector<int>{2}));
    EXPECT_EQ(m.fingerMisses, (std::vector<int>{2}));
    EXPECT_EQ(m.fingerTries, 2);
    EXPECT_EQ(m.fingerWins, 1);
    EXPECT_EQ(m.startMisses, (std::vector<int>{3}));
    EXPECT_EQ(m.runs, 14);
    EXPECT_EQ(m.undecided, 2);  // level 3's tent and late hint, not its ramp
}

TEST(LevelCheckerFigures, OnlyAnEnforcedLimitFailsTheCheck) {
    ModeFigures m = MeasureModes(FourLevels())[0];
    struct Case {
        int modeLevels;  // the mode holds; the four are part of it
        PuzzleLimits limits;
        bool broken;
    };
    const Case cases[] = {
        {0, With({}), false},  // measured only
        {0,
         With({{&PuzzleLimits::strokeWins, {0.5, true}},
               {&PuzzleLimits::manyStrokes, {0.25, true}},
               {&PuzzleLimits::fingerSafe, {0.75, true}},
               {&PuzzleLimits::everyStart, {0.75, true}}}),
         false},                                                       // each met, just
        {0, With({{&PuzzleLimits::strokeWins, {0.25, true}}}), true},  // the roof wins 2 of 4
        {0, With({{&PuzzleLimits::everyStart, {1.0, true}}}), true},   // level 3 is lost from a late start
        // Four levels of a hundred: the roof's 2 and level 2's finger's miss fit what the whole
        // may have, the hint lost from a late start does not.
        {100,
         With({{&PuzzleLimits::strokeWins, {0.15, true}},
               {&PuzzleLimits::manyStrokes, {0.05, true}},
               {&PuzzleLimits::fingerSafe, {0.85, true}}}),
         false},
        {100, With({{&PuzzleLimits::everyStart, {1.0, true}}}), true},
    };
    for (const Case& c : cases) {
        m.modeLevels = c.modeLevels;
        const FiguresReport report = ReportFigures(m, c.limits);
        EXPECT_EQ(report.broken, c.broken) << c.modeLevels << ": " << report.lines[1];
    }
    m.modeLevels = 0;
    const FiguresReport report = ReportFigures(m);
    EXPECT_EQ(report.lines[1],
              "save: the most levels one plain stroke wins: 2 of 4, a roof over the hero (limit 0) - over the limit "
              "(measured, not yet enforced)");
}

}  // namespace
