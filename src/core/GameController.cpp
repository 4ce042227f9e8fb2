/*
 * Carries the life of one level from start-up to its end. Requests and outcome reports arrive as
 * play events and are bound to handlers in Awake. An accepted report marks the level ended, waits
 * END_DELAY, then goes to Win or Lose, which announce the result through outcomeAccepted.
 * Restarting and leaving both stop that wait and set the status to not playing before they ask for
 * a level to be loaded or cleared, so a late report finds nothing to end. The status is held here
 * and mirrored in the play state.
 */
#include "core/GameController.h"

#include <string>

#include "core/CameraFollower.h"
#include "core/PlayerController.h"
#include "drawing/StrokeController.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "foundation/Logger.h"
#include "items/bag/BagSnap.h"
#include "locale_audio/SoundCues.h"
#include "progress/Constant.h"
#include "progress/CurrencyManager.h"
#include "progress/GameDataController.h"
#include "services/TrackingManager.h"

namespace core {

using drawing::StrokeController;
using foundation::Logger;

namespace {
// The play field's backdrop colour at every level start.
constexpr engine::Color kBackground{248 / 255.f, 240 / 255.f, 208 / 255.f, 1};

void SendEvent(const std::string& name) {
    if (auto* tracking = services::TrackingManager::Instance()) tracking->SendEvent(name);
}

std::string CurrentLevelText() { return std::to_string(progress::GameDataController::CurrentLevelID()); }
}  // namespace

// The range check relies on the statuses being consecutive, from not playing to ended. The value
// is stored before the event is raised, so a listener that reads the play state sees the new
// status.
void GameController::SetGameStatus(int value) {
    if (value < STATUS_NOT_PLAYING || value > STATUS_ENDED) {
        Logger::Error("No such level status: " + std::to_string(value));
        return;
    }
    StoreStatus(value);
    play::Events().statusChanged->Raise(value);
}

// Raises no event: statusChanged comes from SetGameStatus alone, so ending, restarting or leaving
// a level does not announce itself through it.
void GameController::StoreStatus(int value) {
    gameStatus = value;
    play::PlayState::Edit().status = value;
}

void GameController::Awake() {
    play::PlayState::Edit().hasPlayController = true;
    play::Channels& events = play::Events();
    play::Listen<play::OutcomeReport>(*gameObject(), events.outcomeReported,
                                      [this](const play::OutcomeReport& r) { OnPassLevel(r.isPass, r.mechanic); });
    play::Listen<>(*gameObject(), events.restartRequested, [this] { OnRestartLevel(); });
    play::Listen<>(*gameObject(), events.nextRequested, [this] { NextLevel(); });
    play::Listen<>(*gameObject(), events.homeRequested, [this] { OnHome(); });
    play::Listen<int>(*gameObject(), events.playRequested, [this](int level) { OnPlayGame(level); });
    play::Listen<>(*gameObject(), events.episodesRequested, [this] { OnEpisode(); });
    play::Listen<int>(*gameObject(), events.episodeRequested, [this](int pos) { OpenEpisode(pos); });
}

// Loading comes before saving, so the save writes back what was loaded, and before the currencies
// are set up.
void GameController::Start() {
    progress::GameDataController::LoadData();
    progress::GameDataController::SaveData();
    if (progress::CurrencyManager* currencies = progress::CurrencyManager::Instance()) currencies->SetupCurrency();
    StartSequence(StartUp());
}

// The parts start after a short wait, and startUpDone is raised only at the end of that frame,
// once each part present has had its GameStart.
engine::Sequence GameController::StartUp() {
    co_await engine::WaitSeconds(0.1);
    if (parts_.follower) parts_.follower->GameStart();
    if (parts_.player) parts_.player->GameStart();
    if (parts_.draw) parts_.draw->GameStart();
    co_await engine::EndOfFrame();
    play::Events().startUpDone->Raise();
}

void GameController::OnPassLevel(bool isPass, GAME_MECHANIC mechanic) {
    // Not playing means ended, or a level being torn down or not yet built: its report must not
    // end the level that replaces it.
    if (gameStatus != STATUS_PLAYING) return;
    // A report with this mechanic is dropped while the bag is still awaited. The status stays
    // playing, so a later report can still end the level.
    if (mechanic == GAME_MECHANIC::PROTECT_NUBBO) {
        const auto& live = play::PlayState::Current().bag;
        const items::BagSnap* bag = live ? live->GetComponent<items::BagSnap>() : nullptr;
        if (bag && bag->isWaitForBag) {
            Logger::Error("Waitting for the bag");
            return;
        }
    }
    // Stored before the wait begins: a second report in the same frame already fails the status
    // check above, so the first one decides.
    StoreStatus(STATUS_ENDED);
    result_ = LevelResult{isPass, scene().time.time};
    locale_audio::sound::Stop("draw");  // a stroke under way when the level ends draws no further
    // Stops an earlier wait before its handle is overwritten, since a wait without a handle could
    // no longer be cancelled by a restart.
    StopSequence(onDelayPassLevel);
    onDelayPassLevel = StartSequence(EndOfLevel(isPass));
}

engine::Sequence GameController::EndOfLevel(bool isPass) {
    co_await engine::WaitSeconds(END_DELAY);
    // Only the level this wait ended: a level started meanwhile is not the one to close.
    if (gameStatus != STATUS_ENDED) co_return;
    if (isPass)
        Win();
    else
        Lose();
}

// The order matters: the stars are worked out first because the record and the event both carry
// them, and the record is saved before outcomeAccepted is raised, so listeners find the finished
// level already stored.
void GameController::Win() {
    AwardStars();
    const int stars = play::PlayState::Current().currentStar;
    progress::GameDataController::SetCompleteLevel(stars, -1, -1);  // 0 stars records nothing
    progress::GameDataController::SaveData();
    BG_winning_show = true;
    play::Events().outcomeAccepted->Raise({true, stars, progress::GameDataController::CurrentLevelID()});
    // The scroll runs on the camera's own object, which is how ResetCamera can cancel it if the
    // player restarts before it is over.
    if (engine::Camera* camera = engine::Camera::Main())
        scene()
            .Tweens()
            .MoveY(camera->gameObject(), WIN_CAMERA_HEIGHT, WIN_CAMERA_SECONDS)
            .SetEase(engine::Ease::InQuint);
}

void GameController::Lose() {
    play::Events().outcomeAccepted->Raise({false, 0, progress::GameDataController::CurrentLevelID()});
}

// One placed shape or none gives 3 stars, two give 2, and five give 1. Without a stroke controller
// currentStar keeps the value it had.
void GameController::AwardStars() {
    // Read now rather than at the report: the loader zeroes the stars when its load ends, which
    // may come after an early win.
    if (parts_.draw) play::PlayState::Edit().currentStar = StarsForShapes(parts_.draw->placedShapeCount);
}

// The pending end is stopped and the status lowered before the shapes are cleared and loadLevel is
// raised. Were the status still playing, something touched during the teardown could report an
// outcome for the level about to be built.
void GameController::OnRestartLevel() {
    StopSequence(onDelayPassLevel);
    ResetCamera();
    if (engine::Camera* camera = engine::Camera::Main()) camera->backgroundColor = kBackground;
    play::PlayState::Edit().drawStyle = engine::Random::Range(0, progress::Constant::MAX_DRAW);
    StoreStatus(STATUS_NOT_PLAYING);
    result_.reset();
    BG_winning_show = false;
    if (parts_.draw) parts_.draw->ClearAllDrawObject();
    play::Events().loadLevel->Raise();
    SendEvent("level_attempts_" + CurrentLevelText());
}

void GameController::OnPlayGame(int level, bool /*isJustOpen*/) {
    if (objStick) objStick->SetActive(false);
    if (!progress::GameDataController::OnPlayGame(level)) return;  // refused and logged: the level stays as it was
    // Reached only for an accepted level, so a refused one neither changes the screen nor restarts
    // what is being played.
    OpenScreen(play::Screen::InGame);
    OnRestartLevel();
}

void GameController::NextLevel() {
    // The progression moves first, because the restart reads the current level for its attempt
    // event: going from level 7 to 8 must count an attempt at 8.
    progress::GameDataController::SetNextLevel();
    OnRestartLevel();
    progress::GameDataController::SaveData();
    BG_winning_show = false;
}

void GameController::OnEpisode() {
    if (objStick) objStick->SetActive(false);
    LeaveLevel();
    OpenScreen(play::Screen::Episodes);
    SendEvent("open_espisode");
}

void GameController::OpenEpisode(int pos) {
    if (objStick) objStick->SetActive(false);
    // Checked before LeaveLevel, so an unknown position does not end the level under way.
    if (!progress::GameDataController::GetEpisodeDataAtPos(pos)) {
        Logger::Error("No episode " + std::to_string(pos) + " to open");
        return;
    }
    LeaveLevel();
    // Set first: the level list shows the current episode as it enters.
    progress::GameDataController::SetCurrentEpisodeID(pos);
    progress::GameDataController::SaveData();
    OpenScreen(play::Screen::LevelList);
    SendEvent("open_espisode_" + std::to_string(pos));
}

// The camera is reset here because a win may have scrolled it away, and isHome is set before the
// save so that it is stored with the rest.
void GameController::OnHome() {
    if (objStick) objStick->SetActive(true);
    LeaveLevel();
    ResetCamera();
    OpenScreen(play::Screen::Home);
    progress::GameDataController::gameData.isHome = true;
    progress::GameDataController::SaveData();
    SendEvent("open_screen_home");
}

void GameController::ResetCamera() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::GameObject* object = camera->gameObject();
    // Cancelled before the position is set: a win scroll still running would otherwise carry the
    // camera off again on its next step. Only the height is reset, x is kept.
    scene().Tweens().Cancel(object);
    engine::Vec2 position = object->transform().Position();
    object->transform().SetPosition({position.x, 0});
}

void GameController::OpenScreen(play::Screen screen) { play::Events().screenRequested->Raise(screen); }

void GameController::LeaveLevel() {
    // A level left for a menu is over: no late report ends it and nothing of it stays behind.
    StopSequence(onDelayPassLevel);
    // Lowered before anything is cleared, so that reports raised while the level is being taken
    // apart are ignored.
    StoreStatus(STATUS_NOT_PLAYING);
    result_.reset();
    if (parts_.draw) parts_.draw->ClearAllDrawObject();
    play::Events().clearLevel->Raise();
}

}  // namespace core
