#include "app/PlaySession.h"

#include "core/CameraFollower.h"
#include "core/CameraScale.h"
#include "core/GameController.h"
#include "core/PlayerController.h"
#include "drawing/DrawingSetup.h"
#include "drawing/ZentrikDrawController.h"
#include "engine/render/Camera.h"
#include "foundation/StateMachine.h"
#include "loader/LevelKinds.h"
#include "loader/LevelManager.h"
#include "progress/GameDataController.h"
#include "ui/BackgroundController.h"
#include "ui/MenuController.h"
#include "ui/MenuEpisode.h"
#include "ui/MenuHome.h"
#include "ui/MenuInGame.h"
#include "ui/MenuLevelSelection.h"
#include "ui/MenuLoading.h"
#include "ui/SplashScreen.h"
#include "ui/TutorialOverlays.h"
#include "ui/ZKWarningPopup.h"

namespace {

// Starts the first level once the in-game screen exists (the start-up sequence makes it).
class FirstLevelStarter final : public engine::Component {
public:
    explicit FirstLevelStarter(std::optional<int> level) : level_(level) {}
    void Update() override {
        GameController* game = GameController::Instance();
        if (!game || !MenuInGame::Instance()) return;
        game->OnPlayGame(level_.value_or(GameDataController::CurrentLevelID()));
        scene().Destroy(this);
    }

private:
    std::optional<int> level_;
};

}  // namespace

PlaySession::PlaySession(engine::Scene& scene, PlaySessionDef def) : scene_(scene) {
    play::PlayState::Use(&state_);
    RegisterLevelPrefabs();
    MenuInGame::RegisterTemplate();
    MenuLoading::RegisterTemplate();
    MenuHome::RegisterTemplate();
    MenuEpisode::RegisterTemplate();
    MenuLevelSelection::RegisterTemplate();
    ZKWarningPopup::RegisterTemplate();

    engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
    camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 6;
    cameraObject->AddComponent<CameraScale>();
    // The camera keeps its height over the level's anchor while a level plays.
    cameraObject->AddComponent<CameraFollower>()->_follower = scene.CreateObject("CameraAnchor");

    screens = scene.CreateObject("StateMachine")->AddComponent<Zentrik::StateMachine>();
    game = scene.CreateObject("GameController")->AddComponent<GameController>();
    scene.CreateObject("PlayerController")->AddComponent<PlayerController>();
    draw = def.drawing ? def.drawing(scene) : Zentrik::UI::BuildDrawing(scene).controller;
    if (def.withLoader) AddLoader();
    menuController = scene.CreateObject("MenuController")->AddComponent<MenuController>();
    BackgroundController::Create(scene);
    Zentrik::UI::BuildTutorial(scene);
    // The screens of the game scene itself, hidden until they are pushed.
    for (const char* path : {MenuHome::TEMPLATE_PATH, MenuEpisode::TEMPLATE_PATH, MenuLevelSelection::TEMPLATE_PATH})
        scene.Instantiate(path);
    if (def.splash) SplashScreen::Create(scene);
    if (def.playOnStart) scene.CreateObject("FirstLevel")->AddComponent<FirstLevelStarter>(def.firstLevel);
}

PlaySession::~PlaySession() { play::PlayState::Use(nullptr); }

LevelManager* PlaySession::AddLoader() {
    if (!loader) loader = scene_.CreateObject("LevelManager")->AddComponent<LevelManager>();
    return loader;
}
