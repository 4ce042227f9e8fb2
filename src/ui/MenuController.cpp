#include "ui/MenuController.h"

#include "engine/scene/Scene.h"
#include "play/PlayEvents.h"
#include "ui/MenuInGame.h"

void MenuController::Awake() {
    SingletonMonoBehavior::Awake();
    if (Instance() != this) return;
    play::Listen<>(*gameObject(), play::Events().startUpDone, [this] { GameStart(); });
}

void MenuController::GameStart() {
    if (made_) return;
    made_ = true;
    // Each screen registers its instance as it is made; Instantiate logs a missing template.
    for (const char* path : {"Menu/MenuLoading", "Menu/MenuInGame", "Menu/MenuLevelDesignTool"})
        scene().Instantiate(path);
    if (MenuInGame* inGame = MenuInGame::Instance()) inGame->GameStart();
}
