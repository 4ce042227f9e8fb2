// The play controller's status, its end of a level and its flows, with the in-game screen but
// no loader in the scene.
#include "PlayFixture.h"
#include "locale_audio/SoundCues.h"

using namespace core;
using namespace locale_audio;
using namespace play;
using namespace progress;

// Every test starts with the in-game screen shown and the status set to playing by hand, since
// there is no loader to set it when a level is ready.
class GameControllerTest : public PlayFixture {
protected:
    void SetUp() override {
        StartWithoutLoader();
        game->SetGameStatus(GameController::STATUS_PLAYING);
    }
};

TEST_F(GameControllerTest, OnlyTheFirstOfTwoReportsInOneFrameEndsTheLevel) {
    struct Case {
        bool first, second;
    };
    for (Case c : {Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(c.first ? "win then loss" : "loss then win");
        // Puts away the panel shown by the previous round, so that each round sees only its own
        // result.
        menu->OnRestart();
        game->SetGameStatus(GameController::STATUS_PLAYING);
        // Events pile up over both rounds, so only the difference counts: 1 when the loss came
        // first, 0 when the win did.
        const int failedBefore = SentStartingWith("failed_level_");
        game->OnPassLevel(c.first, GAME_MECHANIC::GET_BAG);
        game->OnPassLevel(c.second, GAME_MECHANIC::GET_BAG);
        EXPECT_EQ(game->GameStatus(), GameController::STATUS_ENDED);
        // Just over the one second that the end of a level waits before its panel appears.
        Seconds(1.1);
        EXPECT_EQ(Shown(menu->_objWin), c.first);
        EXPECT_EQ(Shown(menu->_objLose), !c.first);
        EXPECT_EQ(SentStartingWith("failed_level_") - failedBefore, c.first ? 0 : 1);
    }
}

TEST_F(GameControllerTest, TheAcceptedReportSilencesTheDrawingSound) {
    std::vector<bool> drawing;
    // The first function hears sounds starting and the second hears them stopping. One single
    // false therefore means one stop, no start, and nothing from the ignored report.
    locale_audio::sound::Use({[&](const std::string& name, bool) {
                                  if (name == "draw") drawing.push_back(true);
                              },
                              [&](const std::string& name) {
                                  if (name == "draw") drawing.push_back(false);
                              }});
    game->OnPassLevel(true, GAME_MECHANIC::GET_BAG);
    game->OnPassLevel(false, GAME_MECHANIC::GET_BAG);  // ignored, and so silent
    // The functions above hold a reference to the local `drawing`, so they must be taken out
    // before the test returns.
    locale_audio::sound::Use({});
    EXPECT_EQ(drawing, std::vector<bool>{false});
}

TEST_F(GameControllerTest, TheEndWaitsOneSecond) {
    game->OnPassLevel(false, GAME_MECHANIC::GET_BAG);
    Seconds(0.9);
    EXPECT_FALSE(Shown(menu->_objLose));
    EXPECT_FALSE(Sent("failed_level_1"));
    // Brings the total to 1.1 seconds. The panel and the failure event both belong to the delayed
    // part, not to the report itself.
    Seconds(0.2);
    EXPECT_TRUE(Shown(menu->_objLose));
    EXPECT_TRUE(Sent("failed_level_1"));
}

TEST_F(GameControllerTest, AReportFromALevelBeingTornDownDoesNotEndTheNextOne) {
    game->OnRestartLevel();                            // the old level's objects go now
    // The restart has already left the playing status, and a report counts only while playing, so
    // this one is dropped.
    game->OnPassLevel(false, GAME_MECHANIC::GET_BAG);  // one of them reports on its way out
    EXPECT_EQ(game->GameStatus(), GameController::STATUS_NOT_PLAYING);
    game->SetGameStatus(GameController::STATUS_PLAYING);  // the new level is built
    // Longer than the one-second wait, so an end left pending by the old report would have shown
    // itself by now.
    Seconds(1.5);
    EXPECT_EQ(game->GameStatus(), GameController::STATUS_PLAYING);
    EXPECT_FALSE(Shown(menu->_objLose));
    EXPECT_EQ(SentStartingWith("failed_level_"), 0);
}

TEST_F(GameControllerTest, StartingPlayTellsTheScreenOnlyThroughTheSetter) {
    for (bool destructive : {false, true}) {
        play::PlayState::Edit().destructive = destructive;
        // Leaves the playing status first, so that the next call is a real start of play. The
        // panels must then match the mode edited just above.
        game->SetGameStatus(GameController::STATUS_NOT_PLAYING);
        game->SetGameStatus(GameController::STATUS_PLAYING);
        EXPECT_EQ(Shown(menu->objModeDes), destructive);
        EXPECT_EQ(Shown(menu->objModeSave), !destructive);
    }
    // An unknown status is refused: the old one stays and an error is logged.
    game->SetGameStatus(7);
    EXPECT_EQ(game->GameStatus(), GameController::STATUS_PLAYING);
    EXPECT_EQ(log.ErrorsContaining("No such level status: 7"), 1);
}

TEST_F(GameControllerTest, PlayingLevel45EntersEpisode2OnTheInGameScreen) {
    const int depth = screens->Count();
    game->OnPlayGame(45);
    EXPECT_EQ(GameDataController::CurrentLevelID(), 45);
    EXPECT_EQ(GameDataController::CurrentEpisodeID(), 2);
    EXPECT_FALSE(GameDataController::gameData.isHome);
    // The in-game screen is already on top, and playing pushes the same object again, so the depth
    // grows by one while the current screen stays the same.
    EXPECT_EQ(screens->Count(), depth + 1);
    EXPECT_EQ(screens->CurrentState(), menu);
    EXPECT_TRUE(Sent("level_attempts_45"));
    EXPECT_EQ(game->GameStatus(), GameController::STATUS_NOT_PLAYING);
}

TEST_F(GameControllerTest, PlayingALevelOutsideTheRecordChangesNothing) {
    const int depth = screens->Count();
    // One past the last level. It must be refused before anything is stored, pushed, sent or
    // stopped.
    game->OnPlayGame(101);
    EXPECT_EQ(GameDataController::CurrentLevelID(), 1);
    EXPECT_EQ(screens->Count(), depth);
    EXPECT_EQ(SentStartingWith("level_attempts_"), 0);
    EXPECT_EQ(game->GameStatus(), GameController::STATUS_PLAYING);
}

TEST_F(GameControllerTest, DrawingStartsOneSecondAfterStartUpAndStopsWhileSettingsAreOpen) {
    Seconds(0.9);
    EXPECT_EQ(draw->updates, 0);
    Seconds(0.2);
    EXPECT_GT(draw->updates, 0);

    int before = draw->updates;
    menu->objSetting->SetActive(true);
    Seconds(0.5);
    EXPECT_EQ(draw->updates, before);
    menu->objSetting->SetActive(false);
    Frame();
    // Exactly one update for one frame: time spent under the settings is not made up afterwards.
    EXPECT_EQ(draw->updates, before + 1);

    before = draw->updates;
    menu->onSuspend();  // another screen over the level
    Seconds(0.2);
    EXPECT_EQ(draw->updates, before);
    menu->onResume();

    // A later level draws at once; an ended one not at all.
    game->OnRestartLevel();
    game->SetGameStatus(GameController::STATUS_PLAYING);
    before = draw->updates;
    // The one-second delay belongs to start-up only, so after a restart the very first frame
    // already counts.
    Frame();
    EXPECT_EQ(draw->updates, before + 1);
    game->OnPassLevel(true, GAME_MECHANIC::GET_BAG);
    Frame();
    EXPECT_EQ(draw->updates, before + 1);
}

TEST_F(GameControllerTest, ARestartClearsTheLevelsShapesAndPutsTheCameraBack) {
    draw->isStartFailing = true;
    draw->placedShapeCount = 2;
    game->OnPassLevel(true, GAME_MECHANIC::GET_BAG);
    // Time for the one-second wait and for the camera's move to its winning height.
    Seconds(2.6);
    EXPECT_NEAR(camera->transform().Position().y, GameController::WIN_CAMERA_HEIGHT, 1e-3);  // the level scrolled away
    // Changed by hand so that the colour expected after the restart has to be put back by it.
    camera->backgroundColor = engine::Color::Black();

    game->OnRestartLevel();
    EXPECT_EQ(camera->transform().Position().y, 0);
    // A camera animation still running would move it again within this second.
    Seconds(1);
    EXPECT_EQ(camera->transform().Position().y, 0);  // its animation is gone too
    EXPECT_EQ(camera->backgroundColor, (engine::Color{248 / 255.f, 240 / 255.f, 208 / 255.f, 1}));
    EXPECT_FALSE(draw->isStartFailing);
    EXPECT_EQ(draw->placedShapeCount, 0);
    EXPECT_FALSE(game->BG_winning_show);
}

TEST_F(GameControllerTest, OpeningAnEpisodeTheRecordDoesNotHoldIsRefused) {
    game->OpenEpisode(3);
    EXPECT_EQ(GameDataController::CurrentEpisodeID(), 3);
    EXPECT_TRUE(Sent("open_espisode_3"));
    // The refused episode leaves 3 as the current one and sends no event, only an error.
    game->OpenEpisode(100);
    EXPECT_EQ(GameDataController::CurrentEpisodeID(), 3);
    EXPECT_FALSE(Sent("open_espisode_100"));
    EXPECT_EQ(log.ErrorsContaining("No episode 100"), 1);
}

TEST_F(GameControllerTest, TheScreenMakerMakesItsScreensWithoutErrors) {
    EXPECT_EQ(log.ErrorsContaining("no template named"), 0);
    EXPECT_NE(scene.Find("MenuLoading(Clone)"), nullptr);
    EXPECT_NE(scene.Find("MenuInGame(Clone)"), nullptr);
    EXPECT_NE(scene.Find("MenuLevelDesignTool(Clone)"), nullptr);
}
