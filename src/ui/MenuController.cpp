#include "ui/MenuController.h"

#include <string_view>

#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "play/PlayEvents.h"
#include "ui/MenuInGame.h"

namespace {
constexpr std::string_view kDesignTool = "Menu/MenuLevelDesignTool";
}

void MenuController::Awake() {
    SingletonMonoBehavior::Awake();
    if (Instance() != this) return;
    play::Listen<>(*gameObject(), play::Events().startUpDone, [this] { GameStart(); });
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
