// Every shipped level, in both modes, stands clear of the heads-up, the hint button and the
// banner on a 9:16 phone, a tall phone, a tablet and a landscape window.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "content/ShippedSession.h"
#include "core/GameController.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UICanvas.h"
#include "loader/LevelManager.h"

namespace {

constexpr int kLevels = 100;

// The parameter is the mode, true for destructive, and the screen size in pixels.
class LevelFramingTest : public ::testing::TestWithParam<std::tuple<bool, engine::Vec2>> {
protected:
    // ShippedSession takes the screen first and the mode second, the reverse of the tuple.
    LevelFramingTest() : game(std::get<1>(GetParam()), std::get<0>(GetParam())) {}

    // Starts a level and waits in two stages, each at most 240 frames or four seconds: until the
    // controller reports play, then until the loader is done. The boxes are measured after both.
    void Load(int level) {
        app::PlaySession& session = *game.session;
        session.game->OnPlayGame(level);
        for (int i = 0; i < 240 && session.game->GameStatus() != core::GameController::STATUS_PLAYING; ++i)
            game.Frame();
        for (int i = 0; i < 240 && !session.loader->isLoadingDone; ++i) game.Frame();
        ASSERT_TRUE(session.loader->isLoadingDone) << "level " << level;
        game.Seconds(0.3);  // a lesson shows its note
    }

    // The heads-up's widgets and the banner, on screen in pixels, by name: found by name, not
    // by the list the camera is framed against, so that a widget left off that list shows.
    std::vector<std::pair<std::string, engine::Rect>> HeadsUp() const {
        std::vector<engine::GameObject*> widgets;
        engine::Transform* main = ui::MenuInGame::Instance()->transform().Find("guiMain");
        for (const char* name :
             {"Home", "Levels", "LevelName", "Mode", "Settings", "Restart", "StarRule", "Hint", "Skip"})
            if (engine::Transform* widget = main->Find(name)) widgets.push_back(widget->gameObject());
        // The banner is looked up in the scene rather than under guiMain. A null result is passed
        // over below, and the count in the test then comes up short.
        widgets.push_back(game.scene.Find("HouseBanner"));
        // The note of a lesson, wherever it stands.
        std::function<void(engine::Transform&)> notes = [&](engine::Transform& t) {
            // Notes of other lessons may be in the tree but inactive; one counts only if it and
            // all its parents are active.
            if (t.gameObject()->Name() == "Note" && t.gameObject()->ActiveInHierarchy())
                widgets.push_back(t.gameObject());
            for (engine::Transform* child : t.Children()) notes(*child);
        };
        // The search goes down the whole tree, so a note counts at any depth. It runs anew for
        // each level, as the note on show changes with the level.
        if (engine::GameObject* tutorial = game.scene.Find("Tutorial")) notes(tutorial->transform());
        std::vector<std::pair<std::string, engine::Rect>> rects;
        for (engine::GameObject* widget : widgets)
            if (widget)
                if (std::optional<engine::Rect> rect = engine::UICanvas::Of(*widget)->ScreenRectOf(*widget))
                    rects.emplace_back(widget->Name(), *rect);
        return rects;
    }

    // Every shape and every picture of the level's objects, on screen.
    std::vector<std::pair<std::string, engine::Rect>> LevelParts() const {
        // Boxes are gathered under the name of the container's direct child, so a failure names
        // the level object even when the shape sits on a node deeper inside it.
        std::vector<std::pair<std::string, engine::Rect>> parts;
        for (const engine::Transform* child : game.session->loader->_containerTransform->transform().Children()) {
            const engine::GameObject& object = *child->gameObject();
            for (const engine::Collider2D* collider : object.GetComponentsInChildren<engine::Collider2D>())
                if (collider->ShapeCount() > 0) parts.emplace_back(object.Name(), game.OnScreen(collider->Bounds()));
            for (const engine::SpriteRenderer* sprite : object.GetComponentsInChildren<engine::SpriteRenderer>()) {
                // A disabled sprite is not drawn, so it cannot be hidden by a widget.
                if (!sprite->Enabled()) continue;
                const engine::Affine drawn = sprite->transform().DrawnLocalToWorld();
                // The pivot is a fraction of the size, measured from the lower left corner: a 2 by
                // 1 picture with pivot (0.5, 0.5) starts at (-1, -0.5).
                const engine::Vec2 low{-sprite->pivot.x * sprite->size.x, -sprite->pivot.y * sprite->size.y};
                const engine::Vec2 a = drawn.Apply(low), b = drawn.Apply(low + sprite->size);
                const engine::Vec2 c = drawn.Apply({low.x, low.y + sprite->size.y});
                const engine::Vec2 d = drawn.Apply({low.x + sprite->size.x, low.y});
                // All four corners are needed because a picture may be turned. A unit square
                // turned 45 degrees about its centre has corners a and b straight above each
                // other, a box of no width; c and d give it its true width of about 1.41.
                const float x0 = std::min({a.x, b.x, c.x, d.x}), y0 = std::min({a.y, b.y, c.y, d.y});
                const float x1 = std::max({a.x, b.x, c.x, d.x}), y1 = std::max({a.y, b.y, c.y, d.y});
                parts.emplace_back(object.Name() + " picture", game.OnScreen({x0, y0, x1 - x0, y1 - y0}));
            }
        }
        return parts;
    }

    ShippedSession game;
};

// One session plays all the levels in turn, so each is also loaded over the one before it. The
// overlap check is an EXPECT, so a single run reports every clash it finds.
TEST_P(LevelFramingTest, NoPartOfAnyLevelIsUnderTheHeadsUpOrTheBanner) {
    for (int level = 1; level <= kLevels; ++level) {
        Load(level);
        const auto headsUp = HeadsUp();
        // Nine named widgets and the banner make ten, and a lesson's note adds to that. Without
        // this floor, a renamed widget would drop out of the list and the overlap check would pass
        // for want of anything to compare.
        ASSERT_GE(headsUp.size(), 10u);
        for (const auto& [part, rect] : LevelParts())
            for (const auto& [name, widget] : headsUp)
                EXPECT_FALSE(ShippedSession::Overlaps(rect, widget))
                    << "level " << level << ": " << part << " under " << name;
    }
}

// Two modes on four screens make eight runs.
INSTANTIATE_TEST_SUITE_P(ModesAndScreens, LevelFramingTest,
                         ::testing::Combine(::testing::Bool(),
                                            ::testing::Values(engine::Vec2{540, 960}, engine::Vec2{1080, 2340},
                                                              engine::Vec2{1200, 1600}, engine::Vec2{1280, 720})),
                         [](const auto& info) {
                             const engine::Vec2 s = std::get<1>(info.param);
                             // Test names take only letters, digits and underscores, giving for
                             // example Save_540x960.
                             return std::string(std::get<0>(info.param) ? "Destroy" : "Save") + "_" +
                                    std::to_string(int(s.x)) + "x" + std::to_string(int(s.y));
                         });

}  // namespace
