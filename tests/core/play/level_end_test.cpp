// Ending a loaded level: the bag rule, the stars a win earns and records, and a whole level won
// through the falling-obstacle watcher and left for the next one.
#include "PlayFixture.h"
#include "items/bag/BagSnap.h"
#include "items/obstacle/DropObjectWaitingFalling.h"
#include "locale_audio/Localization.h"

using namespace core;
using namespace items;
using namespace locale_audio;
using namespace play;
using namespace progress;

namespace {
// The tests here read -1 for a level nothing was recorded for, 0 for one that a win on the level
// before it has opened, and 1 to 3 once it has been won itself.
int StarsOfLevel(int pos) { return GameDataController::GetLevelDataAtPos(pos, 0)->stars; }
}  // namespace

// Level 1 is loaded and playing before each test body, so the event names and star lookups below
// refer to level 1 unless a test moves on.
class LevelEndTest : public PlayFixture {
protected:
    void SetUp() override { StartAndPlay(1); }

    // Reaches a win without drawing: it sets the drawing state by hand, then reports the bag as
    // fetched, a mechanic the bag rule accepts even while the bag waits. The 1.1 seconds outlast
    // the wait between the decision and the panel, so the result can be checked on return.
    void WinWithShapes(int shapes) {
        draw->isStartFailing = true;
        draw->placedShapeCount = shapes;
        game->OnPassLevel(true, GAME_MECHANIC::GET_BAG);
        Seconds(1.1);
    }
};

TEST_F(LevelEndTest, AProtectWinIsRefusedWhileTheBagWaits) {
    struct Case {
        bool waitForBag;
        GAME_MECHANIC mechanic;
        bool accepted;
    };
    // The one refused combination is a protect win while the bag still waits. The second case
    // lifts the wait and the third changes the mechanic, so each condition is shown to matter on
    // its own.
    for (Case c : {Case{true, GAME_MECHANIC::PROTECT_NUBBO, false}, Case{false, GAME_MECHANIC::PROTECT_NUBBO, true},
                   Case{true, GAME_MECHANIC::GET_BAG, true}}) {
        SCOPED_TRACE(testing::Message() << "waits " << c.waitForBag << ", mechanic " << static_cast<int>(c.mechanic));
        // An accepted win leaves the level ended, so each case starts from a fresh load. Loading
        // takes several frames; the loop allows up to 120 and the assertion after it stops the
        // test if no bag has appeared.
        menu->OnRestart();
        for (int i = 0; i < 120 && !loader->isLoadingDone; ++i) Frame();
        ASSERT_TRUE(loader->_LevelNubboBag);
        loader->_LevelNubboBag->GetComponent<BagSnap>()->isWaitForBag = c.waitForBag;
        // The log keeps its lines from one case to the next, so the refusal is measured as the
        // difference from this count.
        const int refusedBefore = log.ErrorsContaining("Waitting for the bag");
        game->OnPassLevel(true, c.mechanic);
        EXPECT_EQ(game->GameStatus() == GameController::STATUS_ENDED, c.accepted);
        EXPECT_EQ(log.ErrorsContaining("Waitting for the bag") - refusedBefore, c.accepted ? 0 : 1);
    }
}

TEST_F(LevelEndTest, ARestartInsideTheEndWaitShowsNoPanelAndSendsNoEvent) {
    for (bool isPass : {true, false}) {
        SCOPED_TRACE(isPass ? "win" : "loss");
        game->OnPassLevel(isPass, GAME_MECHANIC::GET_BAG);
        // The restart falls inside the end wait. The check at 0.9 seconds finds the new level
        // already playing, and the last half second carries the clock to 1.4, past the moment the
        // abandoned end would have shown its panel.
        Seconds(0.5);
        menu->OnRestart();
        Seconds(0.4);
        ASSERT_EQ(game->GameStatus(), GameController::STATUS_PLAYING);  // the new level runs when the wait ends
        Seconds(0.5);
        EXPECT_FALSE(Shown(menu->_objWin));
        EXPECT_FALSE(Shown(menu->_objLose));
        EXPECT_EQ(SentStartingWith("failed_level_") + SentStartingWith("completed_level_"), 0);
    }
    // The win was dropped before it was recorded, so the level still has no result.
    EXPECT_EQ(StarsOfLevel(1), -1);
}

// Return starts a level that is not playing yet; a decided one must still go to its end.
TEST_F(LevelEndTest, ReturnDuringTheEndWaitDoesNotStopTheEnd) {
    for (bool isPass : {true, false}) {
        SCOPED_TRACE(isPass ? "win" : "loss");
        // The first pass leaves the level ended, and the loss needs a playing level to decide.
        menu->OnRestart();
        for (int i = 0; i < 120 && !loader->isLoadingDone; ++i) Frame();
        game->OnPassLevel(isPass, GAME_MECHANIC::GET_BAG);
        Seconds(0.3);
        input.InjectKey("Return");
        Frame();
        EXPECT_EQ(game->GameStatus(), GameController::STATUS_ENDED);
        Seconds(0.8);
        EXPECT_TRUE(Shown(isPass ? menu->_objWin : menu->_objLose));
        EXPECT_TRUE(Sent(isPass ? "completed_level_1" : "failed_level_1"));
    }
    // No shape was placed in this test, which still earns the full three stars, and the loss in
    // the second pass does not take them away.
    EXPECT_EQ(StarsOfLevel(1), 3);  // the win was recorded
}

TEST_F(LevelEndTest, TheFewerShapesTheMoreStarsAreRecordedAndShown) {
    struct Case {
        int shapes, stars;
    };
    for (Case c : {Case{1, 3}, Case{2, 2}, Case{4, 1}}) {
        SCOPED_TRACE(testing::Message() << c.shapes << " shapes");
        // The cases run from the best result to the worst, so a record that keeps the best would
        // still read 3 in the second case without this reset.
        GameDataController::GetLevelDataAtPos(1, 0)->stars = 0;  // best result so far: none
        menu->OnRestart();
        for (int i = 0; i < 120 && !loader->isLoadingDone; ++i) Frame();
        WinWithShapes(c.shapes);
        ASSERT_TRUE(Shown(menu->_objWin));
        EXPECT_EQ(StarsOfLevel(1), c.stars);
        // The first star is earned in all three cases, so its colour serves as the reference. With
        // 2 stars, the second must match it and the third must differ.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(menu->_winStars[i]->color == menu->_winStars[0]->color, i < c.stars) << i;
        EXPECT_NE(menu->_lbWinShapes->text.find(std::to_string(c.shapes)), std::string::npos);
    }
}

TEST_F(LevelEndTest, AWinWithoutStarsShowsThePanelAndSendsTheEventButRecordsNothing) {
    // Destroyed at once rather than at the end of a frame, so that the drawing object is already
    // gone when the win is reported.
    scene.DestroyImmediate(draw->gameObject());  // nothing counts shapes, so nothing awards stars
    game->OnPassLevel(true, GAME_MECHANIC::GET_BAG);
    Seconds(1.1);
    EXPECT_EQ(loader->CurrentStar(), 0);
    EXPECT_TRUE(Shown(menu->_objWin));
    EXPECT_TRUE(Sent("completed_level_1"));
    EXPECT_EQ(StarsOfLevel(1), -1);
    // A win that earns no star does not open the next level either.
    EXPECT_EQ(StarsOfLevel(2), -1);
}

TEST_F(LevelEndTest, ALevelWonThroughItsFallingObstacleOpensAndPlaysTheNext) {
    ASSERT_EQ(loader->Objects("obstacle_circle_small").size(), 1u);
    engine::GameObject* obstacle = loader->Objects("obstacle_circle_small").front().Get();
    ASSERT_NE(obstacle->GetComponent<DropObjectWaitingFalling>(), nullptr);

    PlaceBarUnderTheObstacle();

    // The count starts when the obstacle touches the bar, not when the bar is placed. After 1
    // second the hold is still incomplete, after 2.5 it is over, and the further second covers the
    // end wait.
    Seconds(1);
    EXPECT_EQ(game->GameStatus(), GameController::STATUS_PLAYING);  // held, but not yet for a second
    Seconds(1.5);
    ASSERT_EQ(game->GameStatus(), GameController::STATUS_ENDED);
    // The watcher must report its win once, not again on later frames.
    EXPECT_EQ(LinesContaining("Pass the level by save the nubbo"), 1);
    Seconds(1);
    EXPECT_TRUE(Shown(menu->_objWin));
    EXPECT_TRUE(Sent("completed_level_1"));
    EXPECT_EQ(StarsOfLevel(1), 3);
    EXPECT_EQ(StarsOfLevel(2), 0);  // opened

    menu->_btnNext->Click();
    menu->_btnNext->Click();  // a second press while waiting is ignored
    Seconds(0.2);
    EXPECT_EQ(SentStartingWith("INGAME_SHOW_INTERSTITIAL_DONE"), 1);
    // Two presses move on by one level: from 1 to 2, not to 3.
    EXPECT_EQ(GameDataController::CurrentLevelID(), 2);
    EXPECT_FALSE(Shown(menu->_objWin));
    for (int i = 0; i < 120 && !loader->isLoadingDone; ++i) Frame();
    ASSERT_TRUE(loader->GetCurrentLevelData());
    EXPECT_EQ(loader->GetCurrentLevelData()->name, "Level 2");
    EXPECT_EQ(game->GameStatus(), GameController::STATUS_PLAYING);
    EXPECT_EQ(menu->_lbLevelName->text, Localization::GetTextWithID("UI_LEVEL") + " 2");
    EXPECT_TRUE(Sent("level_attempts_2"));
    // Had this flag survived the change of level, the obstacles of level 2 would fall before the
    // player had drawn anything.
    EXPECT_FALSE(draw->isStartFailing);
}

TEST_F(LevelEndTest, AModeSetWhileALevelPlaysWaitsForTheNextLoad) {
    // What a remote setting answering late does: the stored mode flips under the level in play.
    Constant::SetIS_DESTRUCTIVE(true);
    // The level must still be won by the rule it was loaded with, where holding the obstacle
    // counts. Three seconds cover the fall, the one-second hold and the end wait.
    PlaceBarUnderTheObstacle();
    Seconds(3);
    EXPECT_TRUE(Won());
    EXPECT_TRUE(Shown(menu->objModeSave));
    EXPECT_EQ(LinesContaining("Destructive level no destructive object"), 0);
}
