// Levels are told apart as a player sees them: a hint is the same when its strokes are, whatever
// its file is called; a layout is the same when the same things stand at nearly the same places,
// mirrored or not; each kind's levels, and what an episode's first level is the first to hold,
// come from the files the resources hold.
#include <gtest/gtest.h>

#include <fstream>

#include "app/LevelCheckerFigures.h"
#include "app/LevelVariety.h"
#include "engine/platform/Resources.h"
#include "support/TempDir.h"

using namespace app;

namespace {

leveldata::LevelHintData Hint(std::vector<std::vector<engine::Vec2>> lines) {
    leveldata::LevelHintData hint;
    for (const auto& points : lines) {
        leveldata::LevelHintLineData line;
        for (engine::Vec2 p : points) line.listPoints.emplace_back(p);
        hint.listLine.push_back(std::move(line));
    }
    return hint;
}

const std::vector<engine::Vec2> kSquare = {{-1.4f, 1.6f}, {-1.f, 1.6f}, {-1.f, 2.f}, {-1.4f, 2.f}, {-1.4f, 1.65f}};

std::vector<engine::Vec2> Moved(std::vector<engine::Vec2> points, engine::Vec2 by) {
    for (engine::Vec2& p : points) p = p + by;
    return points;
}

TEST(LevelVariety, AHintIsTheSameWhenItsStrokesAre) {
    std::vector<engine::Vec2> reversed(kSquare.rbegin(), kSquare.rend());
    // The same square with its points spaced otherwise.
    const std::vector<engine::Vec2> denser = {{-1.4f, 1.6f}, {-1.2f, 1.6f}, {-1.f, 1.6f},  {-1.f, 2.f},
                                              {-1.4f, 2.f},  {-1.4f, 1.8f}, {-1.4f, 1.65f}};
    const std::vector<engine::Vec2> wedge = {{-1.4f, 1.6f}, {-1.f, 1.6f}, {-1.4f, 2.f}, {-1.4f, 1.65f}};
    struct Case {
        const char* what;
        leveldata::LevelHintData other;
        bool same;
    };
    const Case cases[] = {
        {"a copy", Hint({kSquare}), true},
        {"within a finger's error, drawn the other way", Hint({Moved(reversed, {0.1f, -0.08f})}), true},
        {"its points spaced otherwise", Hint({denser}), true},
        {"moved half a metre", Hint({Moved(kSquare, {0.5f, 0})}), false},
        {"another shape at the place", Hint({wedge}), false},
        {"with a second line", Hint({kSquare, Moved(kSquare, {1, 0})}), false},
        {"no line at all", Hint({}), false},
    };
    for (const Case& c : cases) EXPECT_EQ(SameHint(Hint({kSquare}), c.other), c.same) << c.what;
    EXPECT_FALSE(SameHint(Hint({}), Hint({}))) << "two empty hints share no stroke";
}

TEST(LevelVariety, ALayoutIsTheSameWhenTheSameThingsStandNearlyWhereTheyStood) {
    const std::vector<LevelPiece> level = {
        {"Nubbo", {-1.4f, -3.f}}, {"platform_rect", {0, -4}}, {"Seesaw", {0.45f, -1.2f}}, {"Star", {2, 1}}};
    struct Case {
        const char* what;
        std::vector<LevelPiece> other;
        bool same;
    };
    const Case cases[] = {
        {"the seesaw 0.6 m over, the star elsewhere",
         {{"Nubbo", {-1.4f, -3.f}}, {"platform_rect", {0, -4}}, {"Seesaw", {0.45f, -0.6f}}, {"Star", {-2, 3}}},
         true},
        {"mirrored", {{"Nubbo", {1.5f, -3.f}}, {"platform_rect", {0, -4}}, {"Seesaw", {-0.45f, -1.2f}}}, true},
        {"the seesaw 1.5 m over",
         {{"Nubbo", {-1.4f, -3.f}}, {"platform_rect", {0, -4}}, {"Seesaw", {2, -1.2f}}},
         false},
        {"a balloon for the seesaw",
         {{"Nubbo", {-1.4f, -3.f}}, {"platform_rect", {0, -4}}, {"Balloon", {0.45f, -1.2f}}},
         false},
        {"a boulder more",
         {{"Nubbo", {-1.4f, -3.f}},
          {"platform_rect", {0, -4}},
          {"Seesaw", {0.45f, -1.2f}},
          {"obstacle_circle_medium", {0, 2}}},
         false},
        {"two seesaws at one place",
         {{"Nubbo", {-1.4f, -3.f}}, {"Seesaw", {0.45f, -1.2f}}, {"Seesaw", {0.45f, -1.2f}}},
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SameLayout(level, c.other), c.same) << c.what;
        EXPECT_EQ(SameLayout(c.other, level), c.same) << c.what << ", compared the other way";
    }
}

// Levels 1 to 21 of a mode in a resources folder of their own: level 1 holds a boulder and a
// forbidden area, 2 to 20 a seesaw, a teleport from level 5 on; level 21 holds a rocket and a
// seesaw, and its hint is level 1's. Level 22 is missing, so 23 is not part of the mode.
class StoredLevels : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir_ / "Levels");
        std::filesystem::create_directories(dir_ / "Hints");
        for (int n = 1; n <= 23; ++n) {
            if (n == 22) continue;
            std::string lists;
            if (n == 1)
                lists = R"("listObtacleMedium": [{"x": 0.5, "y": 2}], "listForbiddenObject": [{"x": 0, "y": 3}])";
            if (n >= 2 && n <= 20)
                lists = R"("listSeesawObject": [{"x": )" + std::to_string(n * 0.2 - 2) + R"(, "y": -1}])";
            if (n >= 5 && n <= 20)
                lists += R"(, "listTeleport": [{"inputObject": {"x": -2, "y": 0}, "outputObject": {"x": 2, "y": )" +
                         std::to_string(n % 3) + "}}]";
            if (n == 21) lists = R"("listRocket": [{"x": 1, "y": 1}], "listSeesawObject": [{"x": 0, "y": -1}])";
            Write("Levels/Level" + std::to_string(n) + ".json",
                  R"({"helix": {"x": )" + std::to_string(n * 0.25 - 3) + R"(, "y": -3}, )" + lists + "}");
            const int hintOf = n == 21 ? 1 : n;
            Write("Hints/Hint" + std::to_string(n) + ".json",
                  R"({"listLine": [{"listPoints": [{"x": )" + std::to_string(hintOf * 0.3 - 3) +
                      R"(, "y": 0}, {"x": 0, "y": 0.3}, {"x": 0.2, "y": 0.6}]}]})");
        }
        engine::Resources::SetRoots({dir_.Path()});
    }
    void TearDown() override { engine::Resources::SetRoots({}); }

    void Write(const std::string& name, const std::string& text) const { std::ofstream(dir_ / name) << text; }

    testsupport::TempDir dir_;
};

TEST_F(StoredLevels, EachKindsLevelsAndWhatEachEpisodeOpenerHoldsFirst) {
    const std::vector<StoredLevel> levels = ReadStoredLevels(false);
    ASSERT_EQ(levels.size(), 21u) << "the mode ends at its first missing level";
    const Variety v = MeasureVariety(levels);
    EXPECT_EQ(v.sameHints, (std::vector<std::pair<int, int>>{{1, 21}}));
    EXPECT_TRUE(v.sameLayouts.size() > 0) << "neighbours 2 to 4 differ by a seesaw 0.2 m over";
    auto levelsOf = [&v](const std::string& kind) {
        for (const auto& [k, holders] : v.kindLevels)
            if (k == kind) return holders.size();
        return size_t{999};
    };
    struct KindCase {
        const char* kind;
        size_t levels;
    };
    for (const KindCase& c : std::vector<KindCase>{
             {"Seesaw", 20}, {"Teleport", 16}, {"ForbiddenArea", 1}, {"Rocket", 1}, {"Bee", 0}, {"Nubbo", 999}})
        EXPECT_EQ(levelsOf(c.kind), c.levels) << c.kind;
    EXPECT_EQ(v.kindLevels.size(), 20u) << "every kind but the hero, the bag, the stars and the plain platforms";
    ASSERT_EQ(v.openers.size(), 2u);
    EXPECT_EQ(v.openers[0], (std::pair<int, std::vector<std::string>>{1, {"obstacle_circle_medium", "ForbiddenArea"}}));
    EXPECT_EQ(v.openers[1], (std::pair<int, std::vector<std::string>>{21, {"Rocket"}}));
}

// The figures the files give, for the levels checked: an opener must hold a kind first and be won
// by every finger's try; a hint shared with an unchecked level still counts against the checked one.
TEST_F(StoredLevels, TheFilesFiguresCountTheCheckedLevels) {
    StoredModes stored{{false, ReadStoredLevels(false)}};
    auto check = [](int level, bool fingerWins) {
        LevelCheck c;
        c.level = level;
        TrialFindings f;
        f.outcome = fingerWins ? "win" : "lose";
        c.trials.emplace_back(TrialRun(Trial::Hint, 2.0, 5), f);
        return c;
    };
    struct Case {
        std::vector<LevelCheck> checks;
        std::vector<const char*> lines;  // the starts of figure lines
    };
    const Case cases[] = {
        {{check(1, true), check(21, true)},
         {"save: episode openers that teach a kind a finger wins: 2 of 2 (limit 2): 1 "
          "obstacle_circle_medium+ForbiddenArea, 21 Rocket - within",
          "save: levels that draw the same hint as another: 2 (limit 0): 1=21 - over",
          "save: kinds in 3 or more levels: 2 of 20 (limit 20); fewer: platform_circle_tiny 0,"}},
        {{check(1, true), check(21, false)},
         {"save: episode openers that teach a kind a finger wins: 1 of 2 (limit 2): 1 "
          "obstacle_circle_medium+ForbiddenArea, 21 Rocket (a finger misses) - LIMIT BROKEN"}},
        // Level 2 opens no episode; level 21 is held to its own figure.
        {{check(2, true), check(21, true)},
         {"save: episode openers that teach a kind a finger wins: 1 of 1 (limit 1): 21 Rocket - within",
          "save: levels that draw the same hint as another: 1 (limit 0): 1=21 - over"}},
        {{check(3, true)}, {"save: levels that draw the same hint as another: 0 (limit 0) - within"}},
    };
    for (const Case& c : cases) {
        const FiguresReport report = ReportFigures(MeasureModes(c.checks, stored)[0]);
        for (const char* start : c.lines) {
            bool found = false;
            for (const std::string& line : report.lines) found |= line.rfind(start, 0) == 0;
            EXPECT_TRUE(found) << start << "\nin:\n" << ::testing::PrintToString(report.lines);
        }
    }
}

}  // namespace
