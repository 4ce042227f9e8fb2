#pragma once
// The game scene playing the item fixture levels: a fresh store, input, physics, the main
// camera on a 540x960 screen, the play controller, the real drawing controller and the loader.
// Strokes are drawn with the finger in world units, as a player would.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "app/PlaySession.h"
#include "core/GameController.h"
#include "drawing/ZentrikDrawController.h"
#include "drawing/ZentrikDrawObject.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "items/HeroBody.h"
#include "loader/LevelManager.h"
#include "progress/Constant.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/MenuInGame.h"

class ItemsFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    ItemsFixture() : store(dir / "prefs.db") {
        Zentrik::OfflineData::Use(&store);
        engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/items"});
        engine::Camera::SetScreenSize({540, 960});
        scene.AddSystem(&input);
        session.emplace(scene);
        camera = session->camera;
        game = session->game;
        draw = session->draw;
        loader = session->loader;
        for (int i = 0; i < 60 && !MenuInGame::Instance(); ++i) Frame();
    }
    ~ItemsFixture() override {
        engine::Resources::SetRoots({});
        Zentrik::OfflineData::Use(nullptr);
    }

    void Play(int level, bool destructive = false) {
        Constant::SetIS_DESTRUCTIVE(destructive);
        ASSERT_NE(MenuInGame::Instance(), nullptr);
        game->OnPlayGame(level);
        for (int i = 0; i < 120 && !loader->isLoadingDone; ++i) Frame();
        ASSERT_TRUE(loader->isLoadingDone);
        Seconds(1);  // the first drawing waits a second after start-up
    }

    void Frame() { scene.Tick(kFrame); }
    void Seconds(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) Frame();
    }

    // A square stroke of side `side` centred on `at`, drawn and let go; the shape it made.
    Zentrik::UI::ZentrikDrawObject* DrawSquare(engine::Vec2 at, float side) {
        const size_t before = draw->DrawObjects().size();
        const float h = side / 2;
        const engine::Vec2 corners[] = {at + engine::Vec2{-h, -h}, at + engine::Vec2{h, -h}, at + engine::Vec2{h, h},
                                        at + engine::Vec2{-h, h}};
        std::vector<engine::Vec2> points;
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
        const auto shapes = draw->DrawObjects();
        return shapes.size() > before ? shapes.back() : nullptr;
    }

    // The first live object of a kind, and a component on it or below it.
    engine::GameObject* First(std::string_view kind) const {
        const auto& objects = loader->Objects(kind);
        return objects.empty() ? nullptr : objects.front().Get();
    }
    template <class T>
    T* Find(std::string_view kind, size_t index = 0) const {
        const auto& objects = loader->Objects(kind);
        return index < objects.size() && objects[index] ? objects[index]->GetComponentInChildren<T>(true) : nullptr;
    }
    engine::GameObject* HeroBody() const {
        return loader->_LevelNubbo ? items::FindTagged(*loader->_LevelNubbo, "Nubbo") : nullptr;
    }
    bool Ended() const { return game->GameStatus() == GameController::STATUS_ENDED; }
    bool Won() const { return game->Result() && game->Result()->isPass; }

    testsupport::TempDir dir;
    engine::KeyValueStore store;
    testsupport::LogCapture log;
    engine::Input input;
    engine::Scene scene;
    engine::PhysicsWorld physics{scene};
    std::optional<PlaySession> session;
    engine::Camera* camera = nullptr;
    GameController* game = nullptr;
    Zentrik::UI::ZentrikDrawController* draw = nullptr;
    LevelManager* loader = nullptr;
};
