#include "ui/MenuController.h"

#include <string_view>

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
constexpr std::string_view kDesignTool = "Menu/MenuLevelDesignTool";
}

void MenuController::Awake() {
    SingletonMonoBehavior::Awake();
    if (Instance() != this) return;
    play::Listen<>(*gameObject(), play::Events().startUpDone, [this] { GameStart(); });
    play::Listen<play::Screen>(*gameObject(), play::Events().screenRequested, Open);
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
            state = MenuInGame::Instance();
            break;
    }
    foundation::StateMachine* screens = foundation::StateMachine::Instance();
    if (screens && state) screens->PushState(state, true);
}

void MenuController::GameStart() {
    if (made_) return;
    made_ = true;
    // Each screen registers its instance as it is made; Instantiate logs a missing template.
    // The design tool is a development screen: a build without it starts quietly.
    for (const char* path : {"Menu/MenuLoading", "Menu/MenuInGame", "Menu/MenuLevelDesignTool"})
        if (path != kDesignTool || engine::PrefabLibrary::Find(path)) scene().Instantiate(path);
    if (MenuInGame* inGame = MenuInGame::Instance()) inGame->GameStart();
}

}  // namespace ui
