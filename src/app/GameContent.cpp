#include "app/GameContent.h"

#include "app/CommandLine.h"
#include "core/CameraFollower.h"
#include "core/CameraScale.h"
#include "core/GameController.h"
#include "core/LevelManager.h"
#include "core/PlayerController.h"
#include "drawing/DrawingSetup.h"
#include "drawing/ZentrikDrawController.h"
#include "drawing/ZentrikDrawObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "foundation/StateMachine.h"
#include "prefabs/LevelPrefabs.h"
#include "progress/Constant.h"
#include "progress/GameDataController.h"
#include "services/TrackingManager.h"
#include "ui/MenuController.h"
#include "ui/MenuInGame.h"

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

void GameContent::Build(engine::Scene& scene, const CommandLine& options) {
    if (options.destructive) Constant::SetIS_DESTRUCTIVE(*options.destructive);
    destructive_ = Constant::IS_DESTRUCTIVE();
    prefabs::RegisterLevelPrefabs();
    MenuInGame::RegisterTemplate();

    engine::GameObject* cameraObject = scene.CreateObject("Main Camera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->orthographicSize = 6;
    cameraObject->AddComponent<CameraScale>();
    // The camera keeps its height over the level's anchor while a level plays.
    auto* follower = cameraObject->AddComponent<CameraFollower>();
    follower->_follower = scene.CreateObject("CameraAnchor");

    scene.CreateObject("StateMachine")->AddComponent<Zentrik::StateMachine>();
    scene.CreateObject("GameController")->AddComponent<GameController>();
    scene.CreateObject("PlayerController")->AddComponent<PlayerController>();
    Zentrik::UI::BuildDrawing(scene);
    scene.CreateObject("LevelManager")->AddComponent<LevelManager>();
    scene.CreateObject("MenuController")->AddComponent<MenuController>();
    scene.CreateObject("FirstLevel")->AddComponent<FirstLevelStarter>(options.level);
}

LevelOutcome GameContent::Outcome() const {
    LevelOutcome o;
    o.destructive = destructive_;
    if (auto* tracking = Zentrik::SDK::TrackingManager::Instance()) o.events = tracking->QueuedEventNames();
    if (auto* draw = Zentrik::UI::ZentrikDrawController::Instance())
        for (Zentrik::UI::ZentrikDrawObject* shape : draw->DrawObjects())
            if (auto* collider = shape->GetComponent<engine::Collider2D>()) {
                engine::Vec2 c = collider->Bounds().Center();
                o.shapes.emplace_back(c.x, c.y);
            }
    const GameController* game = GameController::Instance();
    if (!game) return o;
    o.level = GameDataController::CurrentLevelID();
    o.status = game->GameStatus();
    if (const auto& result = game->Result()) {
        o.outcome = result->isPass ? "win" : "lose";
        o.time = result->time;
    }
    return o;
}
