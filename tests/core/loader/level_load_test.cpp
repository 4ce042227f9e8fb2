/*
 * Starts loads in awkward ways: with numbers below one, with files that are missing, empty or
 * malformed, and on top of loads still running. Frames are stepped by hand, and the outcome is
 * read from the log, the loader's lists and the names in the scene. The last tests add a play
 * controller and turn on destructive mode, where a level is lost once no obstacle is left in it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LoaderFixture.h"
#include "core/GameController.h"
#include "progress/Constant.h"
#include "support/LogCapture.h"

using namespace core;
using namespace progress;

namespace {
// Counts lines that contain `part`, adding 1 or 0 for each, so a line holding it twice counts
// once. It matches anywhere: "Levels/Level1" is also found in "Levels/Level1A".
int Lines(const testsupport::LogCapture& log, const std::string& part) {
    int count = 0;
    for (const auto& [level, line] : log.lines) count += line.find(part) != std::string::npos;
    return count;
}
}  // namespace

TEST_F(LoaderTest, LevelNumbersBelowOneLoadLevelOne) {
    // A marker: the loads of 0 and -3 below must leave the stored choice at 3.
    GameDataController::SetCurrentLevelID(3);
    for (int lid : {0, -3}) {
        SCOPED_TRACE(lid);
        testsupport::LogCapture log;
        Load(lid);
        EXPECT_EQ(Lines(log, "Load level:Levels/Level1"), 1);
        ASSERT_TRUE(loader->GetCurrentLevelData());
        EXPECT_EQ(loader->GetCurrentLevelData()->levelShape, 2);  // the fixtures' level 1
        // Taken as level 1 straight away, not as a missing file sending the player back.
        EXPECT_EQ(log.ErrorsContaining("No level file"), 0);
        EXPECT_EQ(GameDataController::CurrentLevelID(), 3);
    }
}

TEST_F(LoaderTest, MissingLevelFileSendsThePlayerToLevelOneOfEpisodeZeroAndSavesIt) {
    GameDataController::SetCurrentEpisodeID(3);
    GameDataController::SetCurrentLevelID(70);  // no such fixture
    // Stores 3 and 70 first, so that the 0 and 1 read back at the end must have been saved by the
    // fallback and not merely set in memory.
    GameDataController::SaveData();
    testsupport::LogCapture log;
    loader->RestartLevel();
    FinishLoad();

    EXPECT_EQ(Lines(log, "Load level:Levels/Level1"), 1);
    EXPECT_EQ(loader->Objects("Star").size(), 3u);
    GameDataController::LoadData();  // as stored
    EXPECT_EQ(GameDataController::CurrentEpisodeID(), 0);
    EXPECT_EQ(GameDataController::CurrentLevelID(), 1);
}

TEST_F(LoaderTest, EmptyOrUnreadableLevelBuildsNothingAndStillFinishes) {
    testsupport::TempDir resources;
    std::filesystem::create_directories(resources / "Levels");
    // Level 1 has no text at all and level 2 is an array cut off before its bracket, so empty and
    // malformed input are both tried.
    std::ofstream(resources / "Levels/Level1.json") << "";
    std::ofstream(resources / "Levels/Level2.json") << "[1, 2";
    engine::Resources::SetRoots({resources.Path()});
    for (int lid : {1, 2}) {
        SCOPED_TRACE(lid);
        testsupport::LogCapture log;
        Load(lid);
        EXPECT_FALSE(loader->GetCurrentLevelData());
        EXPECT_EQ(loader->_containerTransform->transform().ChildCount(), 0);
    }
}

// A second load, started at any point of a first one, leaves exactly the second level.
TEST_F(LoaderTest, ALoadStartedDuringAnotherBuildsOnlyTheLatest) {
    // With 0 the second load starts before the first has run a frame; the larger numbers interrupt
    // it further along. The loader is reused, so later rounds also begin on top of a finished
    // level 2.
    for (int framesIntoFirst : {0, 1, 2, 8, 16, 20, 30}) {
        SCOPED_TRACE(framesIntoFirst);
        loader->LevelDesignLoadLevel(1);
        Tick(framesIntoFirst);
        loader->LevelDesignLoadLevel(2);
        FinishLoad();
        Tick(40);  // long after the first load would have ended

        EXPECT_EQ(loader->GetCurrentLevelData()->name, "Level 2");
        EXPECT_EQ(loader->Objects("platform_rect").size(), 2u);
        // The loader's list alone would not show an object left behind by the first load, so the
        // scene is counted by name as well.
        EXPECT_EQ(CountNamed("platform_rect(Clone)"), 2);
        EXPECT_EQ(CountNamed("Nubbo(Clone)"), 1);
        // Level 1 has a cannon and level 2 has none, so one found here would belong to the
        // abandoned load.
        EXPECT_EQ(CountNamed("Cannon(Clone)"), 0);
        EXPECT_EQ(loader->_containerTransform->transform().ChildCount(), 5);  // 2 platforms, obstacle, hero, bag
    }
}

// Both loads are of the same level, so leftovers show up as doubles: four platforms instead of
// two.
TEST_F(LoaderTest, RestartDuringALoadBuildsTheLevelOnce) {
    GameDataController::SetCurrentLevelID(2);
    loader->RestartLevel();
    Tick(16);  // platforms are up, the rest is coming
    loader->RestartLevel();
    FinishLoad();
    Tick(40);
    EXPECT_EQ(CountNamed("platform_rect(Clone)"), 2);
    EXPECT_EQ(CountNamed("obstacle_circle_medium(Clone)"), 1);
    EXPECT_EQ(CountNamed("Bag(Clone)"), 1);
}

TEST_F(LoaderTest, CurrentStarKeepsOneToThreeAndIgnoresTheRest) {
    struct Case {
        int set, expected;
    };
    // The cases run in order on one loader. Starting from 2, setting 5 gives 3, so a number that
    // is too high is cut down to 3; 0 and -1 then leave that 3 alone.
    loader->SetCurrentStar(2);
    for (Case c : {Case{5, 3}, Case{0, 3}, Case{-1, 3}, Case{1, 1}, Case{3, 3}}) {
        SCOPED_TRACE(c.set);
        loader->SetCurrentStar(c.set);
        EXPECT_EQ(loader->CurrentStar(), c.expected);
    }
    Load(2);
    EXPECT_EQ(loader->CurrentStar(), 0);  // every load starts without stars
}

TEST_F(LoaderTest, DestructiveLevelWithoutObstaclesIsLostOnTheFirstFrameAfterLoading) {
    Constant::SetIS_DESTRUCTIVE(true);
    auto* game = AddPlayController();
    struct Case {
        int level;
        bool lost;
    };
    for (Case c : {Case{3, true}, Case{4, false}}) {
        SCOPED_TRACE(c.level);
        testsupport::LogCapture log;
        loader->LevelDesignLoadLevel(c.level);
        // The verdict must not come while the level is still being built, when obstacles may
        // simply not have been placed yet.
        while (!loader->isLoadingDone) {
            Tick();
            ASSERT_EQ(Lines(log, "Destructive level no destructive object"), 0);
        }
        EXPECT_EQ(Lines(log, "Load level:Levels/Level" + std::to_string(c.level) + "A"), 1);
        EXPECT_EQ(game->GameStatus(), GameController::STATUS_PLAYING);
        Tick();
        EXPECT_EQ(game->GameStatus(), c.lost ? GameController::STATUS_ENDED : GameController::STATUS_PLAYING);
        // Ten more frames show that the loss is reported once, not on each frame without
        // obstacles.
        Tick(10);
        EXPECT_EQ(Lines(log, "Destructive level no destructive object"), c.lost ? 1 : 0);
    }
}

TEST_F(LoaderTest, ADestroyedObstacleNoLongerCounts) {
    Constant::SetIS_DESTRUCTIVE(true);
    auto* game = AddPlayController();
    Load(4);
    Tick();
    ASSERT_EQ(game->GameStatus(), GameController::STATUS_PLAYING);
    // Destroy takes effect at the end of a frame, so the obstacle still exists during the first
    // tick and is missed only in the second.
    scene.Destroy(loader->Objects("obstacle_stick_medium").front().Get());
    Tick(2);  // gone at the end of the first
    EXPECT_EQ(game->GameStatus(), GameController::STATUS_ENDED);
}
