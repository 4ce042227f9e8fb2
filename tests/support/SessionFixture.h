#pragma once
// A play session for the game's tests: a fresh store, input, physics and a 540x960 screen, with
// levels read from one fixture folder. Frames run at 60 a second; strokes are drawn with the
// finger in world units, as a player would. The play, hero and item fixtures build on it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/PlaySession.h"
#include "core/GameController.h"
#include "drawing/StrokeController.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "foundation/StateMachine.h"
#include "loader/LevelManager.h"
#include "progress/Constant.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "ui/MenuInGame.h"

class SessionFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60;

    // `fixtures` is the folder under tests/fixtures that holds the levels.
    explicit SessionFixture(const std::string& fixtures, app::PlaySessionDef def = {}) : store(dir / "prefs.db") {
        foundation::OfflineData::Use(&store);
        engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/" + fixtures});
        engine::Camera::SetScreenSize({540, 960});
        scene.AddSystem(&input);
        session.emplace(scene, std::move(def));
        camera = session->camera;
        screens = session->screens;
        game = session->game;
        draw = session->draw.Get();
        loader = session->loader;
    }
    ~SessionFixture() override {
        session.reset();
        engine::Resources::SetRoots({});
        foundation::OfflineData::Use(nullptr);
    }

    void Frame() { scene.Tick(kFrame); }
    void Seconds(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) Frame();
    }
    // Frames until the start-up has made the in-game screen.
    void UntilScreensAreMade() {
        for (int i = 0; i < 60 && !ui::MenuInGame::Instance(); ++i) Frame();
    }
    // Plays `level` in the mode asked for until its load is done.
    void PlayUntilLoaded(int level, bool destructive = false) {
        progress::Constant::SetIS_DESTRUCTIVE(destructive);
        ASSERT_NE(ui::MenuInGame::Instance(), nullptr) << "the start sequence made no in-game screen";
        game->OnPlayGame(level);
        for (int i = 0; i < 120 && !loader->isLoadingDone; ++i) Frame();
        ASSERT_TRUE(loader->isLoadingDone);
    }

    // The finger pressed at the first point, moved through the others a frame each, let go.
    void Stroke(const std::vector<engine::Vec2>& points) {
        input.InjectPointerDown(camera->WorldToScreen(points.front()));
        Frame();
        for (size_t i = 1; i < points.size(); ++i) {
            input.InjectPointerMove(camera->WorldToScreen(points[i]));
            Frame();
        }
        input.InjectPointerUp();
        Frame();
    }
    // The outline of a square with its lower left corner at `corner`, five points a side.
    static std::vector<engine::Vec2> Square(engine::Vec2 corner, float side) {
        const engine::Vec2 corners[] = {corner, corner + engine::Vec2{side, 0}, corner + engine::Vec2{side, side},
                                        corner + engine::Vec2{0, side}};
        std::vector<engine::Vec2> points;
        for (int edge = 0; edge < 4; ++edge)
            for (int k = 0; k < 5; ++k)
                points.push_back(engine::Vec2::Lerp(corners[edge], corners[(edge + 1) % 4], k / 5.f));
        return points;
    }

    int LinesContaining(const std::string& part) const {
        return static_cast<int>(std::count_if(log.lines.begin(), log.lines.end(), [&](const auto& line) {
            return line.second.find(part) != std::string::npos;
        }));
    }
    bool Won() const { return game->Result() && game->Result()->isPass; }
    bool Lost() const { return game->Result() && !game->Result()->isPass; }

    testsupport::TempDir dir;
    engine::KeyValueStore store;
    testsupport::LogCapture log;
    engine::Input input;  // outlives the scene that uses it
    engine::Scene scene;
    engine::PhysicsWorld physics{scene};
    std::optional<app::PlaySession> session;
    engine::Camera* camera = nullptr;
    foundation::StateMachine* screens = nullptr;
    core::GameController* game = nullptr;
    drawing::StrokeController* draw = nullptr;
    ::loader::LevelManager* loader = nullptr;
};
