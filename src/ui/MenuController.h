#pragma once
// Makes the screens that come from templates, once, when the play controller's start-up is done,
// and opens the screen the play controller asks for.
#include <functional>

#include "engine/scene/GameObject.h"
#include "play/PlayEvents.h"

namespace foundation {
class StateMachine;
}

namespace ui {

class MenuInGame;

class MenuController : public engine::Component {
public:
    // `screens` is the stack the screens go on; `made` is given each screen's object as it is
    // made, before any is started, to hand it what it works with.
    explicit MenuController(foundation::StateMachine& screens, std::function<void(engine::GameObject&)> made = {});
    void Awake() override;
    // Makes "Menu/MenuLoading", "Menu/MenuInGame" and "Menu/MenuLevelDesignTool" as root objects,
    // in that order (a template that is not registered is logged and skipped; the design tool,
    // absent from a build without it, silently), then starts the in-game screen. Only the first
    // call makes them.
    void GameStart();
    // Pushes the live screen for `screen` over the current one, when there is one.
    void Open(play::Screen screen);
    // The in-game screen once made.
    MenuInGame* InGame() const { return inGame_.Get(); }

private:
    engine::Ref<foundation::StateMachine> screens_;
    std::function<void(engine::GameObject&)> made_;
    engine::Ref<MenuInGame> inGame_;
    bool started_ = false;
};

}  // namespace ui
