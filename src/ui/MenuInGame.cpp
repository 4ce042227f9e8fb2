/*
 * Runs the panels and buttons shown over a level. Play events drive it: a status change brings the
 * hint or skip offer, an accepted outcome opens the win or lose panel, and a restart clears them.
 * The buttons raise events in return, some only after a sequence has waited for an ad. isGacha and
 * rouletteAdvance_ tie a win to what follows: on a roulette level the win has already stored the
 * next level, which a restart must undo and the next button must not repeat.
 */
#include "ui/MenuInGame.h"

#include <memory>

#include "core/GameController.h"
#include "drawing/StrokeController.h"
#include "engine/platform/Log.h"
#include "engine/ui/UICanvas.h"
#include "hints/TutorialController.h"
#include "locale_audio/Localization.h"
#include "locale_audio/SoundCues.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"
#include "progress/GameDataController.h"
#include "services/TrackingManager.h"
#include "ui/AdMediation.h"
#include "ui/BackKey.h"
#include "ui/BillBoard.h"
#include "ui/BillBoardCamera.h"
#include "ui/LevelMap.h"
#include "ui/MenuLoading.h"
#include "ui/PopupRate.h"
#include "ui/UiKit.h"

namespace ui {

using hints::TutorialController;
using namespace ui;

namespace {
// Without a tracking instance the event is dropped.
void SendEvent(const std::string& name) {
    if (auto* tracking = services::TrackingManager::Instance()) tracking->SendEvent(name);
}

// Only a count of 1 takes the singular; 0 and 2 both read UI_SHAPES.
std::string Shapes(int count) {
    return std::to_string(count) + " " +
           locale_audio::Localization::GetTextWithID(count == 1 ? "UI_SHAPE" : "UI_SHAPES");
}

// An empty ref is skipped, so a layout may leave out a button.
void Bind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (button) button->AddListener(std::move(action));
}
}  // namespace

// The star counts come from GameController, so the text follows the scoring. The last part asks
// for 3 shapes but is labelled UI_MORE, which holds only while 3 and more shapes earn the same
// stars.
std::string MenuInGame::StarRuleText() {
    return Stars(core::GameController::StarsForShapes(1)) + " " + Shapes(1) + "   " +
           Stars(core::GameController::StarsForShapes(2)) + " " + Shapes(2) + "   " +
           Stars(core::GameController::StarsForShapes(3)) + " " + locale_audio::Localization::GetTextWithID("UI_MORE");
}

void MenuInGame::Awake() {
    IState::Awake();
    // Heard only while the screen is up.
    play::Channels& events = play::Events();
    play::Listen<int>(*gameObject(), events.statusChanged, [this](int status) {
        if (status == play::STATUS_PLAYING) OnGameStart();
    });
    play::Listen<int>(*gameObject(), events.levelLoaded, [this](int) { OnUpdateData(); });
    play::Listen<play::AcceptedOutcome>(*gameObject(), events.outcomeAccepted, [this](const play::AcceptedOutcome& o) {
        if (o.isPass)
            OnWin(o.stars);
        else
            OnLose();
    });
    // Closes the panels for any restart, whoever raised it, so OnRestart does not have to do it
    // itself.
    play::Listen<>(*gameObject(), events.restartRequested, [this] { ShowPlaying(); });
    // The function below is kept in the shared play state and may be called after this screen is
    // gone, so it holds a Ref and tests it first.
    const engine::Ref<MenuInGame> self(this);
    play::PlayState::Edit().screenAllowsDrawing = [self] {
        return self && self->IsAvailableInScene() && !self->IsSetting();
    };
}

// Adds its listeners at each call, so it is meant to run once; the started_ flag in MenuController
// keeps its call to one.
void MenuInGame::GameStart() {
    Bind(_btnRestart, [this] { OnRestart(); });
    Bind(_btnNext, [this] { OnNext(); });
    Bind(wiring.hint, [this] { OnHint(); });
    Bind(wiring.skip, [this] { OnSkip(); });
    Bind(wiring.loseSkip, [this] { OnSkip(); });
    Bind(wiring.pause, [this] { OnPause(); });
    Bind(wiring.home, [this] { OnHome(); });
    Bind(wiring.winHome, [this] { OnHome(); });
    Bind(wiring.loseHome, [this] { OnHome(); });
    Bind(wiring.setting, [this] { OnSetting(); });
    Bind(wiring.settingOff, [this] { OnSettingOff(); });
    Bind(wiring.exitQuit, [this] { OnQuit(); });
    Bind(wiring.exitStay, [this] { OnExitHide(); });
    Bind(wiring.gacha, [this] { OnGacha(); });
    Bind(wiring.rateClose, [this] { OnHideRate(); });
    for (auto* panel : {&_objLose, &_objWin, &objSetting, &_objRate, &_objGacha, &_objExit}) Show(*panel, false);
    Show(_objButtons, true);
    isWaitingInter = false;
}

void MenuInGame::Update() {
    if (IsAvailableInScene() && TakeBackKey(*this)) OnBackKey();
    OfferWhenVideoGetsReady();
}

// Gives the screen areas a level should keep clear of, in screen pixels: each shown heads-up
// widget and the banner strip, both widened by a margin. Without a canvas the list is empty.
std::vector<engine::Rect> MenuInGame::CoveredOnScreen() const {
    std::vector<engine::Rect> covered;
    const engine::UICanvas* canvas = engine::UICanvas::Of(*gameObject());
    if (!canvas) return covered;
    const float air = kLevelClearance * canvas->ScaleFactor();
    auto add = [&](engine::Rect r) {
        // Grows the area on all four sides: with an air of 5, x 10 and width 100 become x 5 and
        // width 110.
        covered.push_back({r.x - air, r.y - air, r.width + 2 * air, r.height + 2 * air});
    };
    for (const auto& widget : headsUp)
        if (widget)
            if (std::optional<engine::Rect> rect = canvas->ScreenRectOf(*widget)) add(*rect);
    // The banner may come and go; the strip it takes is kept for it all the time.
    const engine::Vec2 screen = canvas->ScreenSize();
    const float strip = kBannerStrip * canvas->ScaleFactor();
    add({0, screen.y - strip, screen.x, strip});
    return covered;
}

// Covers a video that loads after the level has started. ShowHintOrSkip notes in offeredWithVideo_
// whether a video was ready, so this asks each frame until one is, makes the offer and then stops
// asking.
void MenuInGame::OfferWhenVideoGetsReady() {
    if (offeredWithVideo_ || !play::PlayState::Current().IsPlaying() || isWaitRewaredReturn) return;
    if (ads::IsRewardedVideoReady()) ShowHintOrSkip();
}

// One press acts on one panel: the first open one in this order is closed, and only with none of
// them open does the exit question come up.
void MenuInGame::OnBackKey() {
    if (IsSetting())
        OnSettingOff();
    else if (_objRate && _objRate->ActiveSelf())
        OnHideRate();
    else if (_objExit && _objExit->ActiveSelf())
        OnExitHide();
    else
        OnExitShow();
}

void MenuInGame::onEnter() {
    currentLevel = progress::GameDataController::CurrentLevelID();
    IState::onEnter();
    Show(_objWin, false);
    ShowLevelName();
    Show(_objExit, false);
    // Both stay hidden until the level is playing; OnGameStart then decides which one to offer.
    Show(_btnHint, false);
    Show(_btnSkip, false);
}

void MenuInGame::OnUpdateData() {
    ShowLevelName();
    // OnWin tests this copy, which stays on the level being played when AdvanceForRoulette moves
    // the stored number on.
    currentLevel = progress::GameDataController::CurrentLevelID();
}

void MenuInGame::ShowLevelName() {
    if (_lbLevelName)
        _lbLevelName->text = locale_audio::Localization::GetTextWithID("UI_LEVEL") + " " +
                             std::to_string(progress::GameDataController::CurrentLevelID());
}

void MenuInGame::ShowModeName() {
    if (l_gameMode)
        l_gameMode->text =
            locale_audio::Localization::GetTextWithID(play::PlayState::Current().destructive ? "UI_KILL" : "UI_SAVE");
}

void MenuInGame::ShowTexts() {
    ShowLevelName();
    ShowModeName();
    if (_lbStarRule) _lbStarRule->text = StarRuleText();
}

void MenuInGame::OnGameStart() {
    const bool destructive = play::PlayState::Current().destructive;
    isGacha = false;
    // A new attempt has begun, so there is no roulette step left for OnRestart to take back.
    rouletteAdvance_.reset();
    ShowModeName();
    Show(objModeDes, destructive);
    Show(objModeSave, !destructive);
    ShowHintOrSkip();
}

// Reaches only the billboards that exist at the time of the call; any added later need their
// camera set separately.
void MenuInGame::Use(const Parts& parts) {
    parts_ = parts;
    for (BillBoard* billboard : gameObject()->GetComponentsInChildren<BillBoard>(true))
        billboard->camera = parts.billboards;
}

// Both buttons cost a video, so without one ready, or while one is being waited for, neither
// shows. With one ready exactly one shows: the hint if the tutorial has one, else the skip.
void MenuInGame::ShowHintOrSkip() {
    const bool ready = ads::IsRewardedVideoReady() && !isWaitRewaredReturn;
    offeredWithVideo_ = ready;
    const bool hint = ready && parts_.tutorial && parts_.tutorial->IsHintAvailable();
    Show(_btnHint, hint);
    Show(_btnSkip, ready && !hint);
}

// Shows the result, then decides on the roulette: it comes on every third level, such as 3, 6 and
// 9, as long as ListUnlockChar is not empty. The panels and the rating further down depend on
// isGacha, so it has to be settled before them.
void MenuInGame::OnWin(int stars) {
    Show(_objLose, false);
    Show(_objWin, true);
    Show(_btnHint, false);
    Show(_btnSkip, false);
    isWin = true;
    isGacha = false;
    ShowWinStars(stars);
    progress::GameDataController::GetRandomData();
    const bool locksLeft = !progress::GameDataController::gameData.ListUnlockChar.empty();
    Show(_objGachaUI, locksLeft);
    if (locksLeft) {
        // 0 % 3 is 0, so an unset level would count as a roulette level; 1 does not.
        if (currentLevel <= 0) currentLevel = 1;
        if (currentLevel % 3 == 0) {
            isGacha = true;
            AdvanceForRoulette();
        }
    }
    // The prize on its level, else the steps toward it.
    Show(_objGachaOpen, isGacha);
    Show(_objGachaProgress, !isGacha);
    Show(_objButtons, true);
    // One panel at a time: the rating never shares the screen with a roulette.
    if (rateAfterRoulette_ && !isGacha) {
        // Cleared whether or not the offer is then made. On a roulette win this block is skipped
        // and the flag waits for a later win.
        rateAfterRoulette_ = false;
        if (PopupRate::TakeRateOffer(progress::GameDataController::CurrentLevelID())) OnShowRate();
    }
}

// Winning level 39 stores level 40 and episode 40 / 20 = 2. The old pair is kept first, so
// OnRestart can put both back, and the new one is saved at once, so it holds even if the game is
// closed on the win panel.
void MenuInGame::AdvanceForRoulette() {
    // The roulette's level is already the next one; the episode follows it as any advance does.
    rouletteAdvance_ =
        Advance{progress::GameDataController::CurrentLevelID(), progress::GameDataController::CurrentEpisodeID()};
    progress::GameDataController::SetCurrentLevelID(rouletteAdvance_->level + 1);
    progress::GameDataController::SetCurrentEpisodeID(progress::GameDataController::CurrentLevelID() /
                                                      progress::GameDataController::LEVELS_PER_EPISODE);
    progress::GameDataController::SaveData();
}

void MenuInGame::ShowWinStars(int stars) {
    // With three stars in the row, a result of 2 lights the first two and 0 lights none.
    for (int i = 0; i < static_cast<int>(_winStars.size()); ++i)
        if (_winStars[i]) _winStars[i]->color = i < stars ? palette::kStarOn : palette::kStarOff;
    const drawing::StrokeController* draw = parts_.draw.Get();
    if (_lbWinShapes)
        _lbWinShapes->text =
            draw ? locale_audio::Localization::GetTextWithID("UI_SOLVED_WITH") + " " + Shapes(draw->placedShapeCount)
                 : "";
}

void MenuInGame::OnLose() {
    Show(_objLose, true);
    Show(_objWin, false);
    Show(_btnHint, false);
    Show(_btnSkip, false);
    // Skipping costs a video, so the button shows only if one is ready at this moment.
    Show(_btnLoseSkip, ads::IsRewardedVideoReady());
    // ShowPlaying brings it back.
    if (_btnRestart) _btnRestart->gameObject()->SetActive(false);
    isWin = false;
    isGacha = false;
}

// Replaying a roulette level first takes back the step its win stored: after a win on 39 the
// record says 40, and without this the restart would play 40. It has to happen before the event is
// raised, since those who hear it read the stored level.
void MenuInGame::OnRestart() {
    if (isGacha && rouletteAdvance_) {
        progress::GameDataController::SetCurrentLevelID(rouletteAdvance_->level);
        progress::GameDataController::SetCurrentEpisodeID(rouletteAdvance_->episode);
        progress::GameDataController::SaveData();
    }
    isGacha = false;
    rouletteAdvance_.reset();
    if (parts_.loading) parts_.loading->OnShow();
    play::Events().restartRequested->Raise();
    locale_audio::sound::Play("btnRetry");
}

// The common way back from any result to the running level; the name is read again because the
// stored level may have changed.
void MenuInGame::ShowPlaying() {
    for (auto* panel : {&_objWin, &_objLose, &_objGacha}) Show(*panel, false);
    Show(_objButtons, true);
    if (_btnRestart) _btnRestart->gameObject()->SetActive(true);
    OnUpdateData();
}

void MenuInGame::OnNext() {
    SendEvent("INGAME_SHOW_INTERSTITIAL_START");
    OnIntersNextLevelDelay();
    locale_audio::sound::Play("btnClick");
}

// The flag stays up until the sequence has moved on, so pressing next again during the ad does not
// start a second one and skip a level.
void MenuInGame::OnIntersNextLevelDelay() {
    if (isWaitingInter) return;
    isWaitingInter = true;
    StartSequence(OnWaitIntersNext());
}

engine::Sequence MenuInGame::OnWaitIntersNext() {
    co_await engine::NextFrame();
    // Shared with the callback: an ad may close after this screen is gone.
    auto closed = std::make_shared<bool>(false);
    ads::ShowInterstitial([closed] { *closed = true; });
    // Named first: g++ 12 destroys a capturing lambda written inside co_await twice.
    auto isClosed = [closed] { return *closed; };
    // The callback may already have come during ShowInterstitial, and then there is nothing to
    // wait for. The wait has no time limit, so the callback has to come even when no ad is shown.
    if (!*closed) co_await engine::WaitUntil(isClosed);
    co_await engine::WaitSeconds(INTERSTITIAL_SETTLE);
    SendEvent("INGAME_SHOW_INTERSTITIAL_DONE");
    MoveToNextLevel();
    isWaitingInter = false;
}

// Raises the restart event directly and not through OnRestart, which would put the old level back.
// ShowPlaying is called here because nothing in this class listens to nextRequested.
void MenuInGame::MoveToNextLevel() {
    // A roulette win moved the level number on already, whether or not its panel is showing:
    // the level it names is played, without a second advance.
    if (isGacha)
        play::Events().restartRequested->Raise();
    else
        play::Events().nextRequested->Raise();
    isGacha = false;
    rouletteAdvance_.reset();
    ShowPlaying();
}

void MenuInGame::OnHint() {
    if (!ads::IsRewardedVideoReady()) return;
    // The action takes its own copy of the tutorial ref and tests it when the video has been paid
    // for, not when the button is pressed.
    OnRewarded([tutorial = parts_.tutorial] {
        if (tutorial) tutorial->OnHint();
    });
    locale_audio::sound::Play("btnClick");
}

void MenuInGame::OnSkip() {
    OnRewarded([this] { MoveToNextLevel(); });
    locale_audio::sound::Play("btnClick");
}

// One video at a time: while the flag is up, further presses on hint or skip are ignored. The
// action runs only if the reward is given.
void MenuInGame::OnRewarded(std::function<void()> then) {
    if (isWaitRewaredReturn) return;
    isWaitRewaredReturn = true;
    StartSequence(OnRewardedDelay(std::move(then)));
}

engine::Sequence MenuInGame::OnRewardedDelay(std::function<void()> then) {
    struct Answer {
        bool rewarded = false, closed = false;
    };
    // Shared with both callbacks, so they have somewhere to write even if they come after the
    // sequence has ended.
    auto answer = std::make_shared<Answer>();
    ads::ShowRewardedVideo([answer] { answer->rewarded = true; }, [answer] { answer->closed = true; });
    auto closed = [answer] { return answer->closed; };
    co_await engine::WaitUntil(closed);
    // Some networks pay just after closing; a close without pay frees the buttons.
    for (float waited = 0; !answer->rewarded && waited < LATE_REWARD_SECONDS; waited += scene().time.deltaTime)
        co_await engine::NextFrame();
    co_await engine::WaitSeconds(REWARD_SETTLE);
    // Cleared before the action runs, because ShowHintOrSkip offers nothing while it is set and
    // the action may start a new level.
    isWaitRewaredReturn = false;
    if (answer->rewarded) then();
}

void MenuInGame::OnPause() {
    Show(_objWin, false);
    Show(_objLose, false);
    // The list that shows the level being played.
    play::Events().episodeRequested->Raise(levelmap::EpisodeOf(progress::GameDataController::CurrentLevelID()));
    locale_audio::sound::Play("btnClick");
}

void MenuInGame::OnHome() {
    play::Events().homeRequested->Raise();
    locale_audio::sound::Play("btnClick");
}

void MenuInGame::OnSetting() {
    locale_audio::sound::Play("btnClick");
    // Drawing is not allowed while the settings are open, so the sound of a stroke in progress is
    // cut off here.
    locale_audio::sound::Stop("draw");
    Show(objSetting, true);
}

void MenuInGame::OnSettingOff() {
    locale_audio::sound::Play("btnCancel");
    Show(objSetting, false);
}

void MenuInGame::OnShowRate() { Show(_objRate, true); }

void MenuInGame::OnHideRate() {
    Show(_objRate, false);
    locale_audio::sound::Play("btnCancel");
}

void MenuInGame::OnExitShow() {
    locale_audio::sound::Play("btnCancel");
    Show(_objExit, true);
}

void MenuInGame::OnExitHide() {
    locale_audio::sound::Play("btnCancel");
    Show(_objExit, false);
}

void MenuInGame::OnQuit() {
    // Sent before quitApp, as nothing after that call can be counted on to run.
    SendEvent("HOME_EXITBUTTON_CLICK");
    if (quitApp)
        quitApp();
    else
        engine::Log(engine::LogLevel::Info, "quit asked for; nothing to quit here");
}

void MenuInGame::OnGacha() {
    locale_audio::sound::Play("btnClick");
    Show(_objGacha, true);
    // They come back with ShowPlaying or the next win.
    Show(_objButtons, false);
    // The rating would cover the spin and the new look: it waits for the next win.
    rateAfterRoulette_ = true;
}

}  // namespace ui
