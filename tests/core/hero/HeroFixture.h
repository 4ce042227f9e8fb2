#pragma once
// A game scene for the hero: a fresh store, input, physics, the main camera on a 540x960
// screen, the screen stack with the in-game screen, the play controller, the real drawing
// controller and the loader with the hero fixture levels. Strokes are drawn with the finger in
// world units, as a player would; the hero's sound cues are counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/PlaySession.h"
#include "core/GameController.h"
#include "loader/LevelManager.h"
#include "core/StickmanController.h"
#include "drawing/DrawingSetup.h"
#include "drawing/ZentrikDrawController.h"
#include "engine/input/Input.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "foundation/StateMachine.h"
#include "locale_audio/SoundCues.h"
#include "progress/Constant.h"
#include "progress/GameDataController.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/MenuController.h"
#include "ui/MenuInGame.h"

class HeroFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    HeroFixture() : store(dir / "prefs.db") {
        Zentrik::OfflineData::Use(&store);
        engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/hero"});
        engine::Camera::SetScreenSize({540, 960});
        scene.AddSystem(&input);
        session.emplace(scene);
        camera = session->camera;
        screens = session->screens;
        game = session->game;
        draw = session->draw;
        loader = session->loader;
        // Each touch cues a random pick of its list first; that pick names the touch.
        sound::Use({[this](const std::string& cue, bool) {
                        static const std::map<std::string, std::string> touches = {
                            {"listStickSeed", "seed"}, {"listwaterseed", "water seed"},
                            {"listStickSound", "hit"}, {"listwatercollides", "water hit"}};
                        if (auto touch = touches.find(cue); touch != touches.end()) ++sounds[touch->second];
                    },
                    {}});
        for (int i = 0; i < 60 && !MenuInGame::Instance(); ++i) Frame();
    }
    ~HeroFixture() override {
        sound::Use({});
        engine::Resources::SetRoots({});
        Zentrik::OfflineData::Use(nullptr);
    }

    // Plays `level` in the mode asked for until its load is done.
    void Play(int level, bool destructive = false) {
        Constant::SetIS_DESTRUCTIVE(destructive);
        ASSERT_NE(MenuInGame::Instance(), nullptr) << "the start sequence made no in-game screen";
        game->OnPlayGame(level);
        for (int i = 0; i < 120 && !loader->isLoadingDone; ++i) Frame();
        ASSERT_TRUE(loader->isLoadingDone);
        ASSERT_EQ(game->GameStatus(), GameController::STATUS_PLAYING);
        ASSERT_NE(Hero(), nullptr);
    }

    StickmanController* Hero() const {
        return loader->_LevelNubbo ? loader->_LevelNubbo->GetComponentInChildren<StickmanController>(true) : nullptr;
    }

    void Frame() { scene.Tick(kFrame); }
    void Seconds(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) Frame();
    }
    // Runs until the level has ended, at most `seconds`.
    void UntilEnded(double seconds) {
        for (int i = 0; i < std::lround(seconds / kFrame) && game->GameStatus() != GameController::STATUS_ENDED; ++i)
            Frame();
    }

    // A square stroke of side `side` with its lower left corner at `at`, drawn and let go.
    void DrawSquare(engine::Vec2 at, float side) {
        std::vector<engine::Vec2> points;
        const engine::Vec2 corners[] = {at, at + engine::Vec2{side, 0}, at + engine::Vec2{side, side},
                                        at + engine::Vec2{0, side}};
        for (int edge = 0; edge < 4; ++edge)
            for (int k = 0; k < 5; ++k)
                points.push_back(engine::Vec2::Lerp(corners[edge], corners[(edge + 1) % 4], k / 5.f));
        input.InjectPointerDown(camera->WorldToScreen(points.front()));
        Frame();
        for (size_t i = 1; i < points.size(); ++i) {
            input.InjectPointerMove(camera->WorldToScreen(points[i]));
            Frame();
        }
        input.InjectPointerUp();
        Frame();
    }

    // The hero touched by `other`, as the physics reports it.
    void Touch(engine::GameObject* other) {
        engine::Collision2D collision;
        collision.gameObject = other;
        Hero()->OnCollisionEnter2D(collision);
    }
    engine::GameObject* Thing(const std::string& name, const std::string& tag) {
        engine::GameObject* thing = scene.CreateObject(name);
        thing->tag = tag;
        return thing;
    }

    int LinesContaining(const std::string& part) const {
        return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(),
                                              [&](const auto& line) { return line.second.find(part) != std::string::npos; }));
    }
    bool Won() const { return game->Result() && game->Result()->isPass; }
    bool Lost() const { return game->Result() && !game->Result()->isPass; }
    size_t Marks() const { return GameDataController::GetListSplatters().size(); }

    testsupport::TempDir dir;
    engine::KeyValueStore store;
    testsupport::LogCapture log;
    engine::Input input;  // outlives the scene that uses it
    engine::Scene scene;
    engine::PhysicsWorld physics{scene};
    std::optional<PlaySession> session;
    engine::Camera* camera = nullptr;
    Zentrik::StateMachine* screens = nullptr;
    GameController* game = nullptr;
    Zentrik::UI::ZentrikDrawController* draw = nullptr;
    LevelManager* loader = nullptr;
    std::map<std::string, int> sounds;
};
