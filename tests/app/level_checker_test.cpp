// The level checker itself can fail: fed a good level and a bad one, it names every fault of the
// bad one, nothing of the good one, and exits non-zero.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "app/LevelTrial.h"
#include "support/TempDir.h"

namespace {

constexpr size_t kPlainStrokes =
    static_cast<size_t>(app::kLastPlainStroke) - static_cast<size_t>(app::kFirstPlainStroke) + 1;

struct CheckerRun {
    std::string output;
    int exitCode = -1;
};

CheckerRun RunChecker(const std::string& args) {
    const std::string cmd = std::string(NUBBO_BINARY_DIR) + "/nubbo --check-levels " + args + " 2>&1";
    CheckerRun run;
    FILE* pipe = popen(cmd.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

}  // namespace

// Levels 1 and 2 are shipped levels as they once were (level 2's bag rides a lift: that motion is
// meant); level 3 has its bag on a slope (it slides to the hero: the level is won by nothing), a
// star beyond the right edge and a boulder sunk into the floor; level 4 is level 1 with a hint
// that draws nothing.
TEST(LevelChecker, ReportsEveryFaultOfABadLevelAndExitsNonZero) {
    const std::string fixtures = std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/checker";
    const testsupport::TempDir out;
    const std::string figures = (out / "figures.json").string();
    const CheckerRun run =
        RunChecker("--mode save --from 1 --to 4 --jobs 4 --figures-json " + figures + " --resources " + fixtures);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    for (const char* line : {
             "level 3 save: it is won without a stroke\n",
             "level 3 save: placement: Star at (4.50, -1.30) reaches outside the view\n",
             "level 3 save: placement: obstacle_circle_medium at (0.20, -3.60) overlaps platform_rect at (0.00, -4.00)",
             "level 3 save: early motion: Bag placed at (2.00, -0.25) moved",
             "level 3 save: a line far from everything at (",
             "level 4 save: its hint does not win it (none)\n",
             // Level 3 is won by anything, level 4's hint by nothing.
             "save: the most levels one plain stroke wins: 1 of 4,",
             // Four of the mode's hundred levels: held to what the hundred may have.
             "save: levels that fall to 3 or more plain strokes: 1 (limit 5): 3 -",
             "save: hints that win every finger's-error try: 3 of 4 (limit 0), 9 of 12 tries won; missed: 4 -",
             "save: hints that win exactly traced from every start, 1.6 to 3.0 s: 3 of 4; lost from some start: 4 -",
         })
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\nin:\n" << run.output;
    for (const char* good : {"level 1 ", "level 2 "}) EXPECT_EQ(run.output.find(good), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("levels checked: 4, hints won: 3, won without a stroke: 1,"), std::string::npos)
        << run.output;

    // The same figures, level by level, for a tool.
    std::ifstream in(figures);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(j.is_object()) << "no figures in " << figures;
    ASSERT_EQ(j["modes"].size(), 1u);
    const nlohmann::json& save = j["modes"][0];
    EXPECT_EQ(save["mode"], "save");
    EXPECT_EQ(save["levelsChecked"], 4);
    EXPECT_EQ(save["figures"]["everyStart"],
              (nlohmann::json{{"value", 3}, {"atLeast", 4}, {"within", false}, {"enforced", true}}));
    EXPECT_EQ(save["figures"]["manyStrokes"]["value"], 1);
    const nlohmann::json& levels = save["levels"];
    ASSERT_EQ(levels.size(), 4u);
    struct Case {
        int level;
        size_t strokesThatWin, failures;
        int fingerWins;
        bool lostFromSomeStart;
    };
    for (const Case& c : {Case{1, 0, 0, 3, false}, Case{3, kPlainStrokes, 7, 3, false}, Case{4, 0, 1, 0, true}}) {
        const nlohmann::json& l = levels[c.level - 1];
        EXPECT_EQ(l["level"], c.level);
        EXPECT_EQ(l["plainStrokesThatWin"].size(), c.strokesThatWin) << c.level;
        EXPECT_EQ(l["failures"].size(), c.failures) << c.level;
        EXPECT_EQ(l["fingerTries"], 3) << c.level;
        EXPECT_EQ(l["fingerWins"], c.fingerWins) << c.level;
        EXPECT_EQ(!l["startsLost"].empty(), c.lostFromSomeStart) << c.level;
    }
    EXPECT_EQ(levels[0]["teaches"], (nlohmann::json{"obstacle_circle_medium", "ForbiddenArea"}));
    EXPECT_FALSE(levels[1].contains("teaches")) << "level 2 opens no episode";
}

TEST(LevelChecker, PassesGoodLevelsWithExitZero) {
    const std::string fixtures = std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/checker";
    const CheckerRun run = RunChecker("--mode save --from 1 --to 2 --resources " + fixtures);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(
        run.output.find(
            "save: hints that win every finger's-error try: 2 of 2 (limit 0), 6 of 6 tries won - within the limit\n"),
        std::string::npos)
        << run.output;
    EXPECT_NE(
        run.output.find(
            "levels checked: 2, hints won: 2, won without a stroke: 0, wrong strokes that won: 0, placement faults: 0, "
            "early motion: 0, levels failed: 0\n"),
        std::string::npos)
        << run.output;
}

TEST(LevelChecker, AMissingLevelIsAFailureNotLevelOnePlayedInstead) {
    const std::string fixtures = std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/checker";
    const CheckerRun run = RunChecker("--mode save --from 101 --to 101 --resources " + fixtures);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("level 101 save: no level file Levels/Level101\n"), std::string::npos) << run.output;
}
