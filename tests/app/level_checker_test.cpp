// The level checker itself can fail: fed a good level and a bad one, it names every fault of the
// bad one, nothing of the good one, and exits non-zero.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <string>

namespace {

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
    const CheckerRun run = RunChecker("--mode save --from 1 --to 4 --jobs 4 --resources " + fixtures);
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
             "save: levels that fall to 3 or more plain strokes: 1 (limit 0): 3 -",
             "save: hints that win every finger's-error try: 3 of 4 (limit 4), 9 of 12 tries won; missed: 4 -",
             "save: hints that win exactly traced from every start, 1.6 to 3.0 s: 3 of 4; lost from some start: 4 -",
         })
        EXPECT_NE(run.output.find(line), std::string::npos) << line << "\nin:\n" << run.output;
    for (const char* good : {"level 1 ", "level 2 "}) EXPECT_EQ(run.output.find(good), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("levels checked: 4, hints won: 3, won without a stroke: 1,"), std::string::npos)
        << run.output;
}

TEST(LevelChecker, PassesGoodLevelsWithExitZero) {
    const std::string fixtures = std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/checker";
    const CheckerRun run = RunChecker("--mode save --from 1 --to 2 --resources " + fixtures);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(
        run.output.find(
            "save: hints that win every finger's-error try: 2 of 2 (limit 2), 6 of 6 tries won - within the limit\n"),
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
