#include "ui/MenuController.h"

#include "engine/scene/Scene.h"
#include "ui/MenuInGame.h"

void MenuController::GameStart() {
    // Each screen registers its instance as it is made; Instantiate logs a missing template.
    for (const char* path : {"Menu/MenuLoading", "Menu/MenuInGame", "Menu/MenuLevelDesignTool"})
        scene().Instantiate(path);
    if (MenuInGame* inGame = MenuInGame::Instance()) inGame->GameStart();
}
