#pragma once
// The screen shown while a level is played and when it ends: the level title, the mode, the
// star rule, a restart button, and the win and lose panels. Made from the template
// "Menu/MenuInGame". It follows the play events and raises the player's requests.
#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/IState.h"

class MenuInGame : public Zentrik::IState<MenuInGame> {
public:
    static constexpr const char* TEMPLATE_PATH = "Menu/MenuInGame";
    // Registers the screen's template under TEMPLATE_PATH; the app does it once at start.
    static void RegisterTemplate();

    // The star rule as the player reads it.
    static std::string StarRuleText();

    // Once, from the screen maker: wires the buttons and hides the end panels.
    void GameStart();
    void Awake() override;
    void onEnter() override;
    // The level now loaded: refreshes the title.
    void OnUpdateData();
    // A level starts being played: shows its mode.
    void OnGameStart();
    void OnWin(int stars);
    void OnLose();
    // The restart press: asks for a restart.
    void OnRestart();
    // Waits for the interstitial between levels, then moves on; further presses meanwhile are
    // ignored.
    void OnNext();
    void MoveToNextLevel();
    // The settings panel is open: the player is not drawing.
    bool IsSetting() const { return objSetting && objSetting->ActiveInHierarchy(); }

    // Set by the template.
    engine::Ref<engine::Button> _btnRestart, _btnNext;
    engine::Ref<engine::Label> _lbLevelName;
    engine::Ref<engine::GameObject> _objWin, _objLose;
    engine::Ref<engine::GameObject> objSetting;
    engine::Ref<engine::Label> l_gameMode;
    engine::Ref<engine::GameObject> objModeDes, objModeSave;
    std::array<engine::Ref<engine::Label>, 3> _winStars;  // the win panel's stars, left to right
    engine::Ref<engine::Label> _lbWinShapes;             // how many shapes the win took

    int currentLevel = 0;  // the level number shown
    bool isWin = false;    // the last end was a win
    bool isWaitingInter = false;

private:
    void OnIntersNextLevelDelay();
    engine::Sequence OnWaitIntersNext();
    void ShowLevelName();
    void ShowWinStars(int stars);
    // Back to the level: end panels hidden, restart shown, title refreshed.
    void ShowPlaying();
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
};
