// Every lesson of the shipped levels teaches a move that wins: the player's finger follows the
// lesson's hand on screen, pressing while the hand presses, and the level is won. The lesson's
// note leaves the hero, the bag and the platforms in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <tuple>

#include "app/PlaySession.h"
#include "core/GameController.h"
#include "drawing/StrokeController.h"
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
#include "hints/TutorialController.h"
#include "loader/LevelManager.h"
#include "progress/Constant.h"
#include "support/TempDir.h"
#include "ui/MenuInGame.h"
#include "ui/TutorialOverlays.h"

using namespace app;
using namespace foundation;
using namespace hints;
using namespace progress;
using namespace ui;

namespace {

using hints::TutorialController;
using ::ui::PointingHand;
constexpr float kFrame = 1.f / 60;

// A level with a lesson, on a phone held upright or a landscape browser window.
class LessonTest : public ::testing::TestWithParam<std::tuple<int, engine::Vec2>> {
protected:
    LessonTest() : store(dir / "prefs.db") {
        const engine::Vec2 kScreen = std::get<1>(GetParam());
        foundation::OfflineData::Use(&store);
        Constant::SetIS_DESTRUCTIVE(false);
        engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/assets/Resources"});
        engine::Camera::SetScreenSize(kScreen);
        scene.AddSystem(&input);
        ui = std::make_unique<engine::UI>(scene, input);
        ui->SetScreenSize(kScreen);
        session.emplace(scene);
        for (int i = 0; i < 60 && !MenuInGame::Instance(); ++i) Frame();
    }
    ~LessonTest() override {
        session.reset();
        engine::Resources::SetRoots({});
        foundation::OfflineData::Use(nullptr);
    }
    void Frame() { scene.Tick(kFrame); }

    // The level's lesson, once it shows.
    engine::GameObject* LessonOf(int level) {
        session->game->OnPlayGame(level);
        TutorialController* tutorial = TutorialController::Instance();
        if (!tutorial || !tutorial->overlays.count(level)) return nullptr;
        engine::GameObject* overlay = tutorial->overlays.at(level).Get();
        for (int i = 0; i < 120 && !overlay->ActiveSelf(); ++i) Frame();
        return overlay->ActiveSelf() ? overlay : nullptr;
    }

    // The finger on the hand: down where it starts to press, along while it presses, up when it
    // rests; then the next line it shows, until the lesson is over.
    void FollowTheHand(const engine::GameObject& overlay, const PointingHand& hand) {
        bool down = false;
        for (int i = 0; i < 60 * 20 && overlay.ActiveSelf(); ++i) {
            const std::optional<engine::Vec2> touch = hand.Touch();
            if (touch && !down)
                input.InjectPointerDown(*touch);
            else if (touch)
                input.InjectPointerMove(*touch);
            else if (down)
                input.InjectPointerUp();
            down = touch.has_value();
            Frame();
        }
        if (down) input.InjectPointerUp();
        Frame();
    }

    // On screen, in pixels.
    std::vector<engine::Rect> KeyParts() const {
        std::vector<engine::Rect> parts;
        for (const char* tag : {"Nubbo", "Bag", "Platform"})
            for (const engine::GameObject* object : scene.FindGameObjectsWithTag(tag))
                for (const engine::Collider2D* collider : object->GetComponentsInChildren<engine::Collider2D>()) {
                    const engine::Rect w = collider->Bounds();
                    const engine::Vec2 a = session->camera->WorldToScreen({w.x, w.y});
                    const engine::Vec2 b = session->camera->WorldToScreen({w.x + w.width, w.y + w.height});
                    parts.push_back({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
                }
        return parts;
    }
    static bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    testsupport::TempDir dir;
    engine::KeyValueStore store;
    engine::Input input;
    engine::Scene scene;
    engine::PhysicsWorld physics{scene};
    std::unique_ptr<engine::UI> ui;
    std::optional<PlaySession> session;
};

TEST_P(LessonTest, TheMoveTheHandShowsWinsAndTheNoteHidesNothingThatMatters) {
    const int level = std::get<0>(GetParam());
    engine::GameObject* overlay = LessonOf(level);
    ASSERT_NE(overlay, nullptr) << "level " << level << " shows its lesson";
    const PointingHand* hand = overlay->GetComponent<PointingHand>();
    ASSERT_NE(hand, nullptr);

    engine::GameObject* note = overlay->transform().Find("Note")->gameObject();
    const std::optional<engine::Rect> noteOnScreen = engine::UICanvas::Of(*note)->ScreenRectOf(*note);
    ASSERT_TRUE(noteOnScreen);
    for (const engine::Rect& part : KeyParts()) EXPECT_FALSE(Overlaps(*noteOnScreen, part)) << "level " << level;

    FollowTheHand(*overlay, *hand);
    EXPECT_GT(session->draw->placedShapeCount, 0) << "level " << level;
    for (int i = 0; i < 60 * 12 && !session->game->Result(); ++i) Frame();
    ASSERT_TRUE(session->game->Result()) << "level " << level << " is decided";
    EXPECT_TRUE(session->game->Result()->isPass) << "level " << level << " is won by its lesson";
}

INSTANTIATE_TEST_SUITE_P(Shipped, LessonTest,
                         ::testing::Combine(::testing::Values(1, 2, 3, 4, 5, 6, 7, 12),
                                            ::testing::Values(engine::Vec2{540, 960}, engine::Vec2{1280, 720})),
                         [](const auto& info) {
                             const engine::Vec2 screen = std::get<1>(info.param);
                             return "Level" + std::to_string(std::get<0>(info.param)) + "At" +
                                    std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y));
                         });

}  // namespace
