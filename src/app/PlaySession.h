#pragma once
// One play session: the game scene assembled in one place, for the app, the tests and the
// benchmarks alike. It makes the main camera fitted to the screen, the screen stack, the play
// controller, the player, drawing, the level loader and the screen maker, registers the level
// and screen templates, and owns the play state (the level, its status and drawing style)
// that the layers below read.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Scene.h"
#include "play/PlayState.h"

class AdMediation;
class GameController;
class ISMediation;
class LevelManager;
class MenuController;
namespace Zentrik {
class StateMachine;
}
namespace Zentrik::UI {
class ZentrikDrawController;
}
namespace engine {
class Camera;
}

struct PlaySessionDef {
    // Makes the drawing part; the game's own (BuildDrawing) when unset. A test may put a
    // controller of its own in.
    std::function<Zentrik::UI::ZentrikDrawController*(engine::Scene&)> drawing;
    bool withLoader = true;  // without it, AddLoader brings it later
    // Played once the start-up has made the in-game screen: this level, or the stored current
    // one when it holds no number.
    bool playOnStart = false;
    std::optional<int> firstLevel;
    // Where the design tool saves unless a setting says otherwise, and the shipped resources
    // it must never write into.
    std::filesystem::path designerFolder;
    std::filesystem::path shippedResources;
    // The language to show; empty: the stored choice, else the system's.
    std::string language;
    // The ad-mediation layer behind the ad service (not owned); the desktop house ads when unset.
    AdMediation* adMediation = nullptr;
    // The splash opens the game and starts the stored current level.
    bool splash = false;
};

class PlaySession {
public:
    PlaySession(engine::Scene& scene, PlaySessionDef def = {});
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Adds the level loader, once.
    LevelManager* AddLoader();

    play::PlayState& State() { return state_; }

    engine::Camera* camera = nullptr;
    Zentrik::StateMachine* screens = nullptr;
    GameController* game = nullptr;
    Zentrik::UI::ZentrikDrawController* draw = nullptr;
    LevelManager* loader = nullptr;
    MenuController* menuController = nullptr;
    ISMediation* ads = nullptr;

private:
    void AddAds(AdMediation* mediation);

    engine::Scene& scene_;
    play::PlayState state_;
};
