/*
 * Drives the static game record through play, wins, level changes, stains and character looks, and
 * checks what stays in memory and what reaches the store. The record is 100 episodes of 20 levels,
 * and a level id is 20 times the episode plus the position. Stars of -1 mean locked, 0 means open
 * but not won. Tests set the current level through OnPlayGame, act, then read gameData directly; a
 * LoadData after the action shows that the action saved by itself.
 */
#include <gtest/gtest.h>

#include <limits>

#include "StoreFixture.h"
#include "progress/GameDataController.h"
#include "support/LogCapture.h"

using namespace progress;

using GDC = GameDataController;

namespace {
class GameDataControllerTest : public StoreFixture {
protected:
    // gameData is static and outlives a test, so it is loaded again here. The base constructor has
    // already put an empty store in use, which makes the loaded record a fresh one.
    GameDataControllerTest() { GDC::LoadData(); }

    static int Stars(int episode, int pos) { return GDC::gameData.listEpisodes[episode].listLevelItemData[pos].stars; }
    static void SetStars(int episode, int pos, int stars) {
        GDC::gameData.listEpisodes[episode].listLevelItemData[pos].stars = stars;
    }
    // Current level `level` in its own episode, as the menus start it.
    static void PlayFrom(int level) { ASSERT_TRUE(GDC::OnPlayGame(level)); }
};
}  // namespace

TEST_F(GameDataControllerTest, FreshRecordHasHundredEpisodesWithOnlyTheFirstLevelOpen) {
    const auto& episodes = GDC::gameData.listEpisodes;
    ASSERT_EQ(episodes.size(), 100u);
    int openLevels = 0;
    for (int i = 0; i < 100; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(episodes[i].requireStart, 40 * i);
        EXPECT_EQ(episodes[i].name, "EPISODE " + std::to_string(i + 1));
        ASSERT_EQ(episodes[i].listLevelItemData.size(), 20u);
        for (int pos = 0; pos < 20; ++pos) {
            const LevelItemData& level = episodes[i].listLevelItemData[pos];
            EXPECT_EQ(level.levelItemId, 20 * i + pos);
            if (level.stars >= 0) ++openLevels;
        }
    }
    EXPECT_EQ(episodes.back().requireStart, 3960);
    EXPECT_EQ(openLevels, 1);
    EXPECT_EQ(Stars(0, 0), 0);
    EXPECT_EQ(GDC::GetTotalStars(), 0);
}

TEST_F(GameDataControllerTest, BestStarsStay) {
    struct Case {
        int first, second, kept;
    } const cases[] = {{3, 2, 3}, {1, 3, 3}, {2, 0, 2}, {2, -1, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        // The cases share level 5, so the stars kept by the previous one are wiped first.
        SetStars(0, 5, 0);
        EXPECT_TRUE(GDC::SetCompleteLevel(c.first, 5, 0));
        // A result of 0 or -1 is not a win: the call returns false and the earlier stars stay. A
        // win with fewer stars, such as 2 after 3, returns true but also keeps the best.
        EXPECT_EQ(GDC::SetCompleteLevel(c.second, 5, 0), c.second > 0);
        EXPECT_EQ(Stars(0, 5), c.kept);
    }
}

TEST_F(GameDataControllerTest, WinOpensTheNextLevelOnlyWhenItIsLocked) {
    PlayFrom(5);
    // The form with only stars takes level and episode from the record, here level 5 of episode 0,
    // and raises level 6 from -1 to 0.
    ASSERT_TRUE(GDC::SetCompleteLevel(2));
    EXPECT_EQ(Stars(0, 6), 0);
    // Level 6 now has a result of its own, which winning level 5 again must not reset to 0.
    SetStars(0, 6, 3);
    ASSERT_TRUE(GDC::SetCompleteLevel(1));
    EXPECT_EQ(Stars(0, 6), 3);
    EXPECT_EQ(Stars(0, 7), -1);
}

TEST_F(GameDataControllerTest, WinningTheLastLevelOpensTheNextEpisodeOnce) {
    // Level 19 is position 19 of episode 0, so the next level is position 0 of episode 1.
    PlayFrom(19);
    ASSERT_TRUE(GDC::SetCompleteLevel(3));
    EXPECT_EQ(Stars(1, 0), 0);
    EXPECT_TRUE(GDC::gameData.listEpisodes[1].isJustUnlock);

    GDC::gameData.listEpisodes[1].isJustUnlock = false;  // the episode card has shown it
    // Episode 1 is already open, so the repeated win must not raise the flag again.
    ASSERT_TRUE(GDC::SetCompleteLevel(3));
    EXPECT_FALSE(GDC::gameData.listEpisodes[1].isJustUnlock);
}

TEST_F(GameDataControllerTest, CurrentLevelIdOutsideOneToHundredReadsAsOne) {
    struct Case {
        int stored, read;
    } const cases[] = {{0, 1}, {-3, 1}, {101, 1}, {1, 1}, {100, 100}, {45, 45}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        GDC::SetCurrentLevelID(c.stored);
        // The setter stores the number as given; reading it through CurrentLevelID replaces a bad
        // one with 1 in the record too. The raw field must therefore be checked before the getter
        // runs.
        EXPECT_EQ(GDC::gameData.currentLevelId, c.stored);
        EXPECT_EQ(GDC::CurrentLevelID(), c.read);
        EXPECT_EQ(GDC::gameData.currentLevelId, c.read);
    }
    GDC::SetCurrentEpisodeID(-2);
    EXPECT_EQ(GDC::CurrentEpisodeID(), 0);
    // Unlike the level getter, the episode getter leaves the stored value alone.
    EXPECT_EQ(GDC::gameData.currentEpisode, -2);
}

TEST_F(GameDataControllerTest, OnPlayGameSetsLevelAndEpisodeAndSaves) {
    ASSERT_TRUE(GDC::OnPlayGame(45));
    // 45 / 20 = 2, with position 5 inside that episode.
    EXPECT_EQ(GDC::CurrentEpisodeID(), 2);
    EXPECT_EQ(GDC::CurrentLevelID(), 45);
    EXPECT_FALSE(GDC::gameData.isHome);
    GDC::LoadData();
    EXPECT_EQ(GDC::CurrentLevelID(), 45);
    EXPECT_EQ(GDC::CurrentEpisodeID(), 2);
}

TEST_F(GameDataControllerTest, NextLevelKeepsStainsOnlyWhenLeavingAnEpisode) {
    struct Case {
        int from, nextLevel, nextEpisode;
        bool stainsKept;
    } const cases[] = {{19, 20, 1, true}, {5, 6, 0, false}, {39, 40, 2, true}, {20, 21, 1, false}, {100, 1, 0, false}};
    // From 19 the next level is 20, the start of episode 1, so stains stay; 5 to 6 remains in
    // episode 0 and clears them. Level 100 wraps to 1, which clears them although the episode goes
    // from 5 to 0.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        PlayFrom(c.from);
        GDC::AddSplatter(SplatterData{});
        EXPECT_FALSE(GDC::SetNextLevel());
        EXPECT_EQ(GDC::CurrentLevelID(), c.nextLevel);
        EXPECT_EQ(GDC::CurrentEpisodeID(), c.nextEpisode);
        EXPECT_EQ(GDC::GetListSplatters().empty(), !c.stainsKept);
        // Kept stains would otherwise leak into the next case.
        GDC::GetListSplatters().clear();
    }
}

TEST_F(GameDataControllerTest, NextLevelAfterAStoredEpisodeFarOutOfRangeFollowsTheLevel) {
    // Either number times 20 overflows an int, so the new episode has to come from the level: 6 /
    // 20 = 0.
    for (int episode : {std::numeric_limits<int>::max(), 1 << 30}) {
        SCOPED_TRACE(episode);
        GDC::SetCurrentLevelID(5);
        GDC::SetCurrentEpisodeID(episode);
        GDC::SetNextLevel();
        EXPECT_EQ(GDC::CurrentLevelID(), 6);
        EXPECT_EQ(GDC::CurrentEpisodeID(), 0);
    }
}

TEST_F(GameDataControllerTest, ClearedStainsAreSaved) {
    PlayFrom(5);
    GDC::AddSplatter(SplatterData{});
    // AddSplatter has already stored the stain, so the reload would bring it back if the clear
    // were made in memory only.
    GDC::SetNextLevel();
    GDC::LoadData();
    EXPECT_TRUE(GDC::GetListSplatters().empty());
}

TEST_F(GameDataControllerTest, CallsOutsideTheRecordAreRefusedUntouched) {
    testsupport::LogCapture log;
    const GameData before = GDC::gameData;
    struct Case {
        int levelID, esp;
    } const wins[] = {
        {20, 0},                               // position 20 of episode 0
        {-1, 100},                             // episode past the last
        {5, 1},                                // level 5 is not in episode 1
        {std::numeric_limits<int>::min(), 1},  // numbers no record holds: no overflow on the way
        {5, std::numeric_limits<int>::max()},
    };
    for (const auto& c : wins) EXPECT_FALSE(GDC::SetCompleteLevel(3, c.levelID, c.esp));
    EXPECT_FALSE(GDC::OnPlayGame(101));
    EXPECT_FALSE(GDC::OnPlayGame(-1));
    EXPECT_EQ(GDC::GetEpisodeDataAtPos(100), nullptr);
    EXPECT_EQ(GDC::GetEpisodeDataAtPos(-1), nullptr);
    EXPECT_EQ(GDC::GetLevelDataAtPos(20, 0), nullptr);
    EXPECT_EQ(GDC::GetLevelDataAtPos(2000, -1), nullptr);
    GDC::UpdateEpisodeAtPos(EpisodeData{}, 100);
    EXPECT_FALSE(GDC::UnlockCharacter({20, 0}));
    GDC::SetCurrentHatID(-1);
    EXPECT_EQ(GDC::gameData, before);
    // Five wins, two starts, the episode update, the look and the hat make ten; the four null
    // lookups add no such line.
    EXPECT_EQ(log.ErrorsContaining("refused"), 10);

    // The last level of the last episode has no next episode to open.
    EXPECT_TRUE(GDC::SetCompleteLevel(3, 1999, 99));
    // Level 1999 is 20 * 99 + 19.
    EXPECT_EQ(Stars(99, 19), 3);
}

TEST_F(GameDataControllerTest, ShowingALevelListOpensItsFirstLevel) {
    // With episode -1 the first argument is a level id: 60 is position 0 of episode 3. Fetching
    // that first position opens it, while position 3 below stays locked.
    LevelItemData* first = GDC::GetLevelDataAtPos(60, -1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->levelItemId, 60);
    EXPECT_EQ(first->stars, 0);
    LevelItemData* other = GDC::GetLevelDataAtPos(3, 3);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->levelItemId, 63);
    EXPECT_EQ(other->stars, -1);
}

TEST_F(GameDataControllerTest, LooksUnlockOnceAndTheDrawSkipsUnlockedOnes) {
    EXPECT_TRUE(GDC::UnlockCharacter({3, 7}));
    EXPECT_FALSE(GDC::UnlockCharacter({3, 7}));
    EXPECT_EQ(GDC::gameData.ListCharater.size(), 1u);
    EXPECT_TRUE(GDC::IsCharacterUnlock({3, 7}));
    // The two numbers of a look are ordered, so the swapped pair is a different look.
    EXPECT_FALSE(GDC::IsCharacterUnlock({7, 3}));

    GDC::GetRandomData();
    // Looks are pairs out of 20 by 20, 400 in total, less the one unlocked above.
    EXPECT_EQ(GDC::gameData.ListUnlockChar.size(), 399u);
    // The draw is random, so it is repeated to give a wrong pick a chance to show.
    for (int i = 0; i < 50; ++i) EXPECT_FALSE(GDC::IsCharacterUnlock(GDC::FindRandomLockChar()));

    GDC::GetRandomData();
    for (const CharacterData& look : std::vector(GDC::gameData.ListUnlockChar))
        GDC::gameData.ListCharater.push_back(look);
    // With all 400 looks owned nothing is left to draw, and the draw falls back to the pair 0, 0.
    GDC::GetRandomData();
    EXPECT_TRUE(GDC::gameData.ListUnlockChar.empty());
    EXPECT_EQ(GDC::FindRandomLockChar(), (CharacterData{0, 0}));
}

TEST_F(GameDataControllerTest, LookSettersSave) {
    GDC::SetCurrentBodyID(4);
    GDC::SetCurrentHatID(9);
    GDC::LoadData();
    EXPECT_EQ(GDC::CurrentBodyID(), 4);
    EXPECT_EQ(GDC::CurrentHatID(), 9);
}
