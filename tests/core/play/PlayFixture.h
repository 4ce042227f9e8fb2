#pragma once
// A play session for the play tests, on a fresh store, with a drawing controller whose updates
// are counted. With the loader the scene starts as the game does; without it the in-game screen
// is made and shown by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "ads/ScriptedMediation.h"
#include "app/PlaySession.h"
#include "core/GameController.h"
#include "loader/LevelManager.h"
#include "drawing/ZentrikDrawController.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "foundation/StateMachine.h"
#include "progress/Constant.h"
#include "progress/GameDataController.h"
#include "services/TrackingManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/MenuController.h"
#include "ui/MenuInGame.h"

// Counts the frames on which the play controller lets the player draw.
class CountingDrawController : public Zentrik::UI::ZentrikDrawController {
public:
    void GameUpdate(float) override { ++updates; }
    int updates = 0;
};

class PlayFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    PlayFixture() : store(dir / "prefs.db") {
        Zentrik::OfflineData::Use(&store);
        engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/levels/play"});
        scene.AddSystem(&input);
        PlaySessionDef def;
        def.adMediation = &ads;
        def.withLoader = false;
        def.drawing = [this](engine::Scene& s) {
            draw = s.CreateObject("DrawController")->AddComponent<CountingDrawController>();
            return draw;
        };
        session.emplace(scene, def);
        camera = session->camera;
        screens = session->screens;
        game = session->game;
        menuController = session->menuController;
    }
    ~PlayFixture() override {
        engine::Resources::SetRoots({});
        Zentrik::OfflineData::Use(nullptr);
    }

    // Makes and shows the in-game screen as the screen maker would, with no loader in the scene.
    void StartWithoutLoader() {
        Frame();  // the controller's start-up: progression loaded
        menuController->GameStart();
        menu = MenuInGame::Instance();
        ASSERT_NE(menu, nullptr);
        screens->PushState(menu);
    }

    // Starts as the game does and plays `level` until its load is done.
    void StartAndPlay(int level) {
        loader = session->AddLoader();
        for (int i = 0; i < 60 && !MenuInGame::Instance(); ++i) Frame();
        menu = MenuInGame::Instance();
        ASSERT_NE(menu, nullptr) << "the start sequence made no in-game screen";
        game->OnPlayGame(level);
        for (int i = 0; i < 120 && !loader->isLoadingDone; ++i) Frame();
        ASSERT_TRUE(loader->isLoadingDone);
        ASSERT_EQ(game->GameStatus(), GameController::STATUS_PLAYING);
    }

    void Frame() { scene.Tick(kFrame); }
    void Seconds(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) Frame();
    }

    std::vector<std::string> Events() const { return Zentrik::SDK::TrackingManager::Instance()->QueuedEventNames(); }
    bool Sent(const std::string& name) const {
        const auto events = Events();
        return std::find(events.begin(), events.end(), name) != events.end();
    }
    // Events whose name starts with `prefix`.
    int SentStartingWith(const std::string& prefix) const {
        const auto events = Events();
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const std::string& e) { return e.rfind(prefix, 0) == 0; }));
    }
    int LinesContaining(const std::string& part) const {
        return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(),
                                              [&](const auto& line) { return line.second.find(part) != std::string::npos; }));
    }
    static bool Shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->ActiveInHierarchy(); }

    testsupport::TempDir dir;
    engine::KeyValueStore store;
    testsupport::LogCapture log;
    engine::Input input;  // outlives the scene that uses it
    engine::Scene scene;
    engine::PhysicsWorld physics{scene};
    ScriptedMediation ads;  // no ad is ready until a test says so
    std::optional<PlaySession> session;
    engine::Camera* camera = nullptr;
    Zentrik::StateMachine* screens = nullptr;
    GameController* game = nullptr;
    CountingDrawController* draw = nullptr;
    MenuController* menuController = nullptr;
    MenuInGame* menu = nullptr;
    LevelManager* loader = nullptr;
};
