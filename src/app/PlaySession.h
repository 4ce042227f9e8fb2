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

namespace ads {
class AdMediation;
class AdService;
}  // namespace ads
namespace core {
class GameController;
}
namespace drawing {
class StrokeController;
}
namespace foundation {
class StateMachine;
}
namespace hints {
class TutorialController;
}
namespace loader {
class LevelManager;
}
namespace ui {
class BackgroundController;
class BillBoardCamera;
class MenuController;
class MenuLoading;
}  // namespace ui
namespace engine {
class Camera;
}

namespace app {

class LevelFraming;

struct PlaySessionDef {
    // Makes the drawing part; the game's own (BuildDrawing) when unset. A test may put a
    // controller of its own in.
    std::function<::drawing::StrokeController*(engine::Scene&)> drawing;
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
    ::ads::AdMediation* adMediation = nullptr;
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
    ::loader::LevelManager* AddLoader();

    play::PlayState& State() { return state_; }

    engine::Camera* camera = nullptr;
    foundation::StateMachine* screens = nullptr;
    core::GameController* game = nullptr;
    // Held weakly: while the stroke controller is still one per process, a second session's
    // own copy removes itself, and what this session later hands out must not point at it.
    engine::Ref<::drawing::StrokeController> draw;
    ::loader::LevelManager* loader = nullptr;
    ui::MenuController* menuController = nullptr;
    ::hints::TutorialController* tutorial = nullptr;
    ui::BackgroundController* background = nullptr;
    ui::BillBoardCamera* billboards = nullptr;
    ::ads::AdService* ads = nullptr;

private:
    void AddAds(::ads::AdMediation* mediation);
    // Gives a screen the screen maker has just made the parts of this session it works with.
    void HandTo(engine::GameObject& screen);

    engine::Scene& scene_;
    play::PlayState state_;
    ui::MenuLoading* loading_ = nullptr;
    LevelFraming* framing_ = nullptr;
};

}  // namespace app
