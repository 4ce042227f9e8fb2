#pragma once
// Makes the screens that come from templates, once, when the play controller's start-up is done,
// and opens the screen the play controller asks for.
#include "foundation/SingletonMonoBehavior.h"
#include "play/PlayEvents.h"

namespace ui {

class MenuController : public foundation::SingletonMonoBehavior<MenuController> {
public:
    void Awake() override;
    // Makes "Menu/MenuLoading", "Menu/MenuInGame" and "Menu/MenuLevelDesignTool" as root objects,
    // in that order (a template that is not registered is logged and skipped; the design tool,
    // absent from a build without it, silently), then starts the in-game screen. Only the first
    // call makes them.
    void GameStart();
    // Pushes the live screen for `screen` over the current one, when there is one.
    static void Open(play::Screen screen);

private:
    bool made_ = false;
};

}  // namespace ui
