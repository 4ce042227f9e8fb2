// Every shipped level is won by its own hint and by nothing less: the level checker's trials
// (the real game, headless, in worker processes) draw its hint's lines as strokes in order and
// win it; left alone it is not won. The levels run in blocks of ten so the blocks play in
// parallel. `nubbo --check-levels` plays the same trials and the wrong strokes besides.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/LevelChecker.h"

using namespace app;

namespace {

constexpr int kBlock = 10;

class ShippedHints : public ::testing::TestWithParam<int> {};

TEST_P(ShippedHints, EachHintWinsItsLevelAndNoStrokeDoesNot) {
    LevelCheckPlan plan;
    plan.resourcesDir = (std::filesystem::path(NUBBO_SOURCE_DIR) / "assets/Resources").string();
    plan.from = GetParam();
    plan.to = GetParam() + kBlock - 1;
    plan.trials = {Trial::Hint, Trial::NoStroke};
    plan.fingerTries = 0;
    plan.jobs = 2;
    const std::vector<LevelCheck> checks = CheckLevels(plan);
    ASSERT_EQ(checks.size(), 2u * kBlock);
    for (const LevelCheck& check : checks) {
        SCOPED_TRACE("level " + std::to_string(check.level) + (check.destructive ? "A" : ""));
        ASSERT_EQ(check.missing, "");
        const TrialFindings* hint = check.Find(Trial::Hint);
        const TrialFindings* idle = check.Find(Trial::NoStroke);
        ASSERT_TRUE(hint && idle);
        EXPECT_EQ(hint->error, "");
        EXPECT_EQ(hint->outcome, "win");
        EXPECT_EQ(idle->error, "");
        EXPECT_NE(idle->outcome, "win");
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedHints, ::testing::Range(1, 101, kBlock),
                         [](const auto& info) { return "From" + std::to_string(info.param); });

}  // namespace
