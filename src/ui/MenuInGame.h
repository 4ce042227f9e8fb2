#pragma once
// The screen shown while a level is played and when it ends: the level title, the mode, the
// hint or skip button, home, level list, settings and restart; the win panel (stars, progress
// dots toward the next look roulette, the roulette itself on every third level), the lose panel,
// and the settings, exit and rating panels. Made from the template "Menu/MenuInGame". It follows
// the play events and raises the player's requests.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/IState.h"

namespace drawing {
class StrokeController;
}
namespace hints {
class TutorialController;
}

namespace ui {

class BillBoardCamera;
class MenuLoading;

class MenuInGame : public foundation::IState<MenuInGame> {
public:
    // The parts of its session the screen works with, given by the screen maker. Any may be
    // missing (a test of the screen alone); what needs it is then skipped.
    struct Parts {
        engine::Ref<hints::TutorialController> tutorial;  // the hint the player buys
        engine::Ref<drawing::StrokeController> draw;      // the shapes a win counts
        engine::Ref<MenuLoading> loading;                 // shown on a restart
        engine::Ref<BillBoardCamera> billboards;          // films the win panel's particles
    };
    void Use(const Parts& parts);

    static constexpr const char* TEMPLATE_PATH = "Menu/MenuInGame";
    static constexpr float INTERSTITIAL_SETTLE = 0.1f;  // seconds from the interstitial closing to the next level
    static constexpr float REWARD_SETTLE = 0.1f;        // seconds from the rewarded video to the hint or skip
    // A video closed without its reward is waited on this long for a late reward, then the
    // hint and skip buttons are free again.
    static constexpr float LATE_REWARD_SECONDS = 1;
    // Registers the screen's template under TEMPLATE_PATH; the app does it once at start.
    static void RegisterTemplate();
    // Quits the game; the app plugs it in. Until then the request is only logged.
    static inline std::function<void()> quitApp;

    // The star rule as the player reads it.
    static std::string StarRuleText();

    // Once, from the screen maker: wires the buttons and hides the end panels.
    void GameStart();
    void Awake() override;
    void Update() override;
    void onEnter() override;
    // The level now loaded: refreshes the title.
    void OnUpdateData();
    // A level starts being played: shows its mode, and the hint or skip button.
    void OnGameStart();
    void OnWin(int stars);
    void OnLose();
    // The restart press: undoes a roulette win's advance, then asks for a restart.
    void OnRestart();
    // Waits for the interstitial between levels, then moves on; further presses meanwhile are
    // ignored.
    void OnNext();
    void MoveToNextLevel();
    // Rewarded video, then the hint / the next level. Ignored while a video is under way.
    void OnHint();
    void OnSkip();
    void OnPause();
    void OnHome();
    void OnSetting();
    void OnSettingOff();
    // The texts made of numbers and words again, in the language just picked.
    void ShowTexts();
    void OnShowRate();
    void OnHideRate();
    void OnExitShow();
    void OnExitHide();
    void OnQuit();
    // Opens the look roulette from the win panel.
    void OnGacha();
    // The back key: closes the settings, rating or exit panel, else asks whether to quit.
    void OnBackKey();
    // The settings panel is open: the player is not drawing.
    bool IsSetting() const { return objSetting && objSetting->ActiveInHierarchy(); }
    // What the heads-up and the banner strip below it take of the screen, in pixels, with the
    // air the level keeps from it: the level is framed clear of it. The hint and skip buttons count while
    // hidden, so that a level keeps one view whichever shows.
    std::vector<engine::Rect> CoveredOnScreen() const;

    // Set by the template.
    engine::Ref<engine::Button> _btnRestart, _btnNext;
    engine::Ref<engine::GameObject> _btnHint, _btnSkip, _btnLoseSkip;
    engine::Ref<engine::Label> _lbLevelName;
    engine::Ref<engine::GameObject> _objWin, _objLose, _objExit, _objRate, _objGacha, _objGachaUI, _objGachaOpen,
        _objGachaProgress, _objButtons;
    engine::Ref<engine::GameObject> objSetting;
    engine::Ref<engine::Label> l_gameMode;
    engine::Ref<engine::Label> _lbStarRule;
    engine::Ref<engine::GameObject> objModeDes, objModeSave;
    std::array<engine::Ref<engine::Label>, 3> _winStars;   // the win panel's stars, left to right
    engine::Ref<engine::Label> _lbWinShapes;               // how many shapes the win took
    std::vector<engine::Ref<engine::GameObject>> headsUp;  // what stays on screen over the level
    // The buttons of the template, by what they do.
    struct Wiring {
        engine::Ref<engine::Button> hint, skip, loseSkip, pause, home, winHome, loseHome, setting, settingOff, exitQuit,
            exitStay, gacha, rateClose;
    } wiring;

    int currentLevel = 0;  // the level number shown
    bool isWin = false;    // the last end was a win
    bool isGacha = false;  // the last win opened the roulette and already advanced the level
    bool isWaitingInter = false;
    bool isWaitRewaredReturn = false;

private:
    Parts parts_;
    // What a roulette win advanced from, so a restart can put it back.
    struct Advance {
        int level, episode;
    };
    void OnIntersNextLevelDelay();
    engine::Sequence OnWaitIntersNext();
    void OnRewarded(std::function<void()> then);
    engine::Sequence OnRewardedDelay(std::function<void()> then);
    void AdvanceForRoulette();
    void ShowLevelName();
    void ShowModeName();
    void ShowWinStars(int stars);
    void ShowHintOrSkip();
    // A video that gets ready while the level is played is offered then, not only at its start.
    void OfferWhenVideoGetsReady();
    // Back to the level: end panels hidden, restart shown, title refreshed.
    void ShowPlaying();

    std::optional<Advance> rouletteAdvance_;
    bool offeredWithVideo_ = false;   // whether the last offer saw a video ready
    bool rateAfterRoulette_ = false;  // a roulette was opened: the rating is offered at the next win
};

}  // namespace ui
