/*
 * Turns two play events into screens: the start-up event makes the template screens once, and a
 * screen request is matched to a live state and pushed. The in-game screen is known only through
 * the ref GameStart keeps, so a request for it before then pushes nothing.
 */
#include "ui/MenuController.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "foundation/StateMachine.h"
#include "play/PlayEvents.h"
#include "ui/MenuEpisode.h"
#include "ui/MenuHome.h"
#include "ui/MenuInGame.h"
#include "ui/MenuLevelSelection.h"

namespace ui {

namespace {
constexpr const char* kLoading = "Menu/MenuLoading";
constexpr const char* kInGame = "Menu/MenuInGame";
constexpr const char* kDesignTool = "Menu/MenuLevelDesignTool";
}  // namespace

MenuController::MenuController(foundation::StateMachine& screens, std::function<void(engine::GameObject&)> made)
    : screens_(&screens), made_(std::move(made)) {}

void MenuController::Awake() {
    play::Listen<>(*gameObject(), play::Events().startUpDone, [this] { GameStart(); });
    play::Listen<play::Screen>(*gameObject(), play::Events().screenRequested,
                               [this](play::Screen screen) { Open(screen); });
}

void MenuController::Open(play::Screen screen) {
    foundation::IState<>* state = nullptr;
    switch (screen) {
        case play::Screen::Home:
            state = MenuHome::Instance();
            break;
        case play::Screen::Episodes:
            state = MenuEpisode::Instance();
            break;
        case play::Screen::LevelList:
            state = MenuLevelSelection::Instance();
            break;
        case play::Screen::InGame:
            state = inGame_.Get();
            break;
    }
    if (screens_ && state) screens_->PushState(state, true);
}

void MenuController::GameStart() {
    if (started_) return;
    // Set before the making, so a call that comes from within made_ returns at once.
    started_ = true;
    // Instantiate logs a missing template. The design tool is a development screen: a build
    // without it starts quietly.
    for (const char* path : {kLoading, kInGame, kDesignTool}) {
        // Comparing addresses is enough here: the loop's paths are these same constants.
        if (path == kDesignTool && !engine::PrefabLibrary::Find(path)) continue;
        engine::GameObject* made = scene().Instantiate(path);
        if (!made) continue;
        if (path == kInGame) inGame_ = made->GetComponent<MenuInGame>();
        if (made_) made_(*made);
    }
    // Waits for the loop to end, so made_ has been given each new object before the in-game screen
    // starts.
    if (inGame_) inGame_->GameStart();
}

}  // namespace ui
