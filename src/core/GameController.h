#pragma once
// The play controller: owns the level status, drives the level's per-frame updates, takes the
// reports that a level is won or lost (play::ReportOutcome) and ends the level once, records the
// result and raises play::Events().outcomeAccepted for the screens, tracking and sound. It also
// carries the flows that start, restart and leave a level; the loader builds the level when it
// raises loadLevel, and the screens open the one it asks for with screenRequested.
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/GameObject.h"
#include "foundation/Events.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"

namespace drawing {
class StrokeController;
}

namespace core {

using play::GAME_MECHANIC;

class CameraFollower;
class PlayerController;

class GameController : public engine::Component {
public:
    // What the play controller starts, counts and clears, made beside it by its session. Any
    // may be missing (a test of the loader alone) and is then skipped.
    struct Parts {
        engine::Ref<CameraFollower> follower;
        engine::Ref<PlayerController> player;
        engine::Ref<drawing::StrokeController> draw;
    };
    void Use(const Parts& parts) { parts_ = parts; }

    // Level status: nothing else ever occurs.
    static constexpr int STATUS_NOT_PLAYING = play::STATUS_NOT_PLAYING;
    static constexpr int STATUS_PLAYING = play::STATUS_PLAYING;
    static constexpr int STATUS_ENDED = play::STATUS_ENDED;

    static constexpr float END_DELAY = 1;           // seconds from the accepted report to the panel
    static constexpr float WIN_CAMERA_HEIGHT = 60;  // the level scrolls away below at a win
    static constexpr float WIN_CAMERA_SECONDS = 1.5f;

    // The stars a win earns with this many placed shapes: the fewer, the better.
    static constexpr int StarsForShapes(int placedShapes) { return placedShapes <= 1 ? 3 : placedShapes == 2 ? 2 : 1; }

    int GameStatus() const { return gameStatus; }
    // Raises statusChanged (the in-game screen shows the mode at 1). A value that is not a
    // status is refused with an error line.
    void SetGameStatus(int value);

    // Every outcome rule reports here. Only a report while the level is being played counts: the
    // first one ends it, and a report from a level that is being torn down or not yet built is
    // ignored. A PROTECT_NUBBO win is refused while the bag waits for the hero.
    void OnPassLevel(bool isPass, GAME_MECHANIC mechanic);

    // The accepted report of the level now playing: win (true) or loss, and the scene time it
    // came; empty until one is accepted, and again after every restart.
    struct LevelResult {
        bool isPass;
        double time;
    };
    const std::optional<LevelResult>& Result() const { return result_; }

    // Plays `level` (its episode is level / 20) on the in-game screen.
    void OnPlayGame(int level, bool isJustOpen = false);
    // Rebuilds the current level from scratch; an end-of-level wait still running is dropped.
    void OnRestartLevel();
    // Moves the progression to the next level and plays it.
    void NextLevel();
    void OnEpisode();
    // Makes `pos` the current episode; an episode the record does not hold is refused.
    void OpenEpisode(int pos);
    void OnHome();
    // Set in the scene.
    engine::Ref<engine::GameObject> objWater;  // the background's water overlay
    engine::Ref<engine::GameObject> objStick;  // decorative hero of the home screen

    bool BG_winning_show = false;  // a win was recorded in this level

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Sequence StartUp();
    engine::Sequence EndOfLevel(bool isPass);
    void Win();
    void Lose();
    // Sets the win's stars from the shapes placed; without a shape counter nothing is awarded.
    void AwardStars();
    // Cancels the camera's animations and puts it back at height 0.
    void ResetCamera();
    // Asks the screens for `screen`, over the current one.
    void OpenScreen(play::Screen screen);
    // Ends the level being played when the player goes to a menu.
    void LeaveLevel();

    // Every write of the status goes through here, so the play state always agrees.
    void StoreStatus(int value);

    Parts parts_;
    int gameStatus = STATUS_NOT_PLAYING;
    std::optional<LevelResult> result_;
    engine::SequenceHandle onDelayPassLevel;  // the end-of-level wait, while it runs
};

}  // namespace core
