// Every lesson of the shipped levels teaches a move that wins: the player's finger follows the
// lesson's hand on screen, pressing while the hand presses, and the level is won. The lesson's
// note leaves the hero, the bag and the platforms in view.
#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "content/ShippedSession.h"
#include "core/GameController.h"
#include "drawing/StrokeController.h"
#include "engine/physics/Collider2D.h"
#include "engine/ui/UICanvas.h"
#include "hints/TutorialController.h"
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

// A level with a lesson, on a phone held upright or a landscape browser window.
class LessonTest : public ::testing::TestWithParam<std::tuple<int, engine::Vec2>> {
protected:
    LessonTest() : game(std::get<1>(GetParam()), false) {}
    void Frame() { game.Frame(); }

    // The level's lesson, once it shows.
    engine::GameObject* LessonOf(int level) {
        game.session->game->OnPlayGame(level);
        TutorialController* tutorial = game.session->tutorial;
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
                game.input.InjectPointerDown(*touch);
            else if (touch)
                game.input.InjectPointerMove(*touch);
            else if (down)
                game.input.InjectPointerUp();
            down = touch.has_value();
            Frame();
        }
        if (down) game.input.InjectPointerUp();
        Frame();
    }

    // On screen, in pixels.
    std::vector<engine::Rect> KeyParts() const {
        std::vector<engine::Rect> parts;
        for (const char* tag : {"Nubbo", "Bag", "Platform"})
            for (const engine::GameObject* object : game.scene.FindGameObjectsWithTag(tag))
                for (const engine::Collider2D* collider : object->GetComponentsInChildren<engine::Collider2D>())
                    parts.push_back(game.OnScreen(collider->Bounds()));
        return parts;
    }

    ShippedSession game;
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
    for (const engine::Rect& part : KeyParts())
        EXPECT_FALSE(ShippedSession::Overlaps(*noteOnScreen, part)) << "level " << level;

    FollowTheHand(*overlay, *hand);
    EXPECT_GT(game.session->draw->placedShapeCount, 0) << "level " << level;
    for (int i = 0; i < 60 * 12 && !game.session->game->Result(); ++i) Frame();
    ASSERT_TRUE(game.session->game->Result()) << "level " << level << " is decided";
    EXPECT_TRUE(game.session->game->Result()->isPass) << "level " << level << " is won by its lesson";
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
