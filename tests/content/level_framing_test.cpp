// Every shipped level, in both modes, stands clear of the heads-up, the hint button and the
// banner on a 9:16 phone, a tall phone, a tablet and a landscape window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

#include "app/PlaySession.h"
#include "core/GameController.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/UI.h"
#include "engine/ui/UICanvas.h"
#include "foundation/OfflineData.h"
#include "loader/LevelManager.h"
#include "progress/Constant.h"
#include "support/TempDir.h"
#include "ui/MenuInGame.h"

namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kLevels = 100;

class LevelFramingTest : public ::testing::TestWithParam<std::tuple<bool, engine::Vec2>> {
protected:
    LevelFramingTest() : store(dir / "prefs.db") {
        const auto [destructive, screen] = GetParam();
        foundation::OfflineData::Use(&store);
        progress::Constant::SetIS_DESTRUCTIVE(destructive);
        engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/assets/Resources"});
        engine::Camera::SetScreenSize(screen);
        scene.AddSystem(&input);
        ui = std::make_unique<engine::UI>(scene, input);
        ui->SetScreenSize(screen);
        session.emplace(scene);
        for (int i = 0; i < 60 && !ui::MenuInGame::Instance(); ++i) Frame();
    }
    ~LevelFramingTest() override {
        session.reset();
        engine::Resources::SetRoots({});
        foundation::OfflineData::Use(nullptr);
    }
    void Frame() { scene.Tick(kFrame); }

    void Load(int level) {
        session->game->OnPlayGame(level);
        for (int i = 0; i < 240 && session->game->GameStatus() != core::GameController::STATUS_PLAYING; ++i) Frame();
        for (int i = 0; i < 240 && !session->loader->isLoadingDone; ++i) Frame();
        ASSERT_TRUE(session->loader->isLoadingDone) << "level " << level;
    }

    // The heads-up's widgets and the banner, on screen in pixels, by name: found by name, not
    // by the list the camera is framed against, so that a widget left off that list shows.
    std::vector<std::pair<std::string, engine::Rect>> HeadsUp() const {
        std::vector<engine::GameObject*> widgets;
        engine::Transform* main = ui::MenuInGame::Instance()->transform().Find("guiMain");
        for (const char* name :
             {"Home", "Levels", "LevelName", "Mode", "Settings", "Restart", "StarRule", "Hint", "Skip"})
            if (engine::Transform* widget = main->Find(name)) widgets.push_back(widget->gameObject());
        widgets.push_back(scene.Find("HouseBanner"));
        std::vector<std::pair<std::string, engine::Rect>> rects;
        for (engine::GameObject* widget : widgets)
            if (widget)
                if (std::optional<engine::Rect> rect = engine::UICanvas::Of(*widget)->ScreenRectOf(*widget))
                    rects.emplace_back(widget->Name(), *rect);
        return rects;
    }

    // What matters in the level: every collider of its objects, on screen in pixels.
    std::vector<std::pair<std::string, engine::Rect>> LevelParts() const {
        std::vector<std::pair<std::string, engine::Rect>> parts;
        for (const engine::Transform* child : session->loader->_containerTransform->transform().Children())
            for (const engine::Collider2D* collider :
                 child->gameObject()->GetComponentsInChildren<engine::Collider2D>()) {
                if (collider->ShapeCount() == 0) continue;
                const engine::Rect w = collider->Bounds();
                const engine::Vec2 a = session->camera->WorldToScreen({w.x, w.y});
                const engine::Vec2 b = session->camera->WorldToScreen({w.x + w.width, w.y + w.height});
                parts.emplace_back(child->gameObject()->Name(), engine::Rect{std::min(a.x, b.x), std::min(a.y, b.y),
                                                                             std::abs(b.x - a.x), std::abs(b.y - a.y)});
            }
        return parts;
    }

    static bool Meets(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    testsupport::TempDir dir;
    engine::KeyValueStore store;
    engine::Input input;
    engine::Scene scene;
    engine::PhysicsWorld physics{scene};
    std::unique_ptr<engine::UI> ui;
    std::optional<app::PlaySession> session;
};

TEST_P(LevelFramingTest, NoPartOfAnyLevelIsUnderTheHeadsUpOrTheBanner) {
    for (int level = 1; level <= kLevels; ++level) {
        Load(level);
        const auto headsUp = HeadsUp();
        ASSERT_GE(headsUp.size(), 10u);
        for (const auto& [part, rect] : LevelParts())
            for (const auto& [name, widget] : headsUp)
                EXPECT_FALSE(Meets(rect, widget)) << "level " << level << ": " << part << " under " << name;
    }
}

INSTANTIATE_TEST_SUITE_P(ModesAndScreens, LevelFramingTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(engine::Vec2{540, 960}, engine::Vec2{1080, 2340},
                                                              engine::Vec2{1200, 1600}, engine::Vec2{1280, 720})),
                         [](const auto& info) {
                             const engine::Vec2 s = std::get<1>(info.param);
                             return std::string(std::get<0>(info.param) ? "Destroy" : "Save") + "_" +
                                    std::to_string(int(s.x)) + "x" + std::to_string(int(s.y));
                         });

}  // namespace
