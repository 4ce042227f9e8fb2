#pragma once
// Makes the screens that come from templates, once, at the end of the play controller's start.
#include "foundation/SingletonMonoBehavior.h"

class MenuController : public Zentrik::Utilities::SingletonMonoBehavior<MenuController> {
public:
    // Makes "Menu/MenuLoading", "Menu/MenuInGame" and "Menu/MenuLevelDesignTool" as root objects,
    // in that order (a template that is not registered is logged and skipped), then starts the
    // in-game screen.
    void GameStart();
};
