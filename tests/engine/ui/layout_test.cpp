/*
 * Sets up small scenes by hand and asks the canvas for the screen rectangles that RectTransform
 * settings produce. No frame is ticked and no UI system is made: each test gives the canvas its
 * screen size itself, then calls ScreenRectOf or the conversion methods. Widgets are laid out in
 * canvas units with y up, while the results are screen pixels with y down, so most expected
 * numbers include both a scale and a flip.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiFixture.h"

using namespace engine;

namespace {
struct LayoutCase {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    Rect at1080;  // screen pixels at 1080 x 1920; 540 x 960 is exactly half
};

// The parameterised cases register as "Anchors/Layout", which lets the plain tests below use the
// suite name Layout as well.
class Layout : public ::testing::TestWithParam<LayoutCase> {};

void ExpectRect(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
    EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
    EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}
}  // namespace

TEST_P(Layout, ResolvesTheSameLayoutAtFullAndHalfSize) {
    const LayoutCase& c = GetParam();
    // The widget settings stay the same for both screens; only the expected pixels are multiplied.
    // A 200 x 100 box at (440, 910) must become 100 x 50 at (220, 455).
    for (float scale : {1.f, 0.5f}) {
        Scene scene;
        GameObject* root = scene.CreateObject("Canvas");
        auto* canvas = root->AddComponent<UICanvas>();
        canvas->SetScreenSize(Vec2{1080, 1920} * scale);
        GameObject* o = scene.CreateObject("Widget", &root->transform());
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.size;
        std::optional<Rect> r = canvas->ScreenRectOf(*o);
        // The result is an optional and is dereferenced below, so an empty one has to end the test
        // here.
        ASSERT_TRUE(r);
        const Rect& e = c.at1080;
        ExpectRect(*r, {e.x * scale, e.y * scale, e.width * scale, e.height * scale}, c.what);
    }
}

// In the bottom right case the pivot lands 10 units in from the corner: the right edge is at 1070,
// so x is 970, and the top is 60 units up, so y is 1920 - 60 = 1860. Where the anchors span the
// parent, the size is added to that span: 1080 - 40 = 1040 wide.
INSTANTIATE_TEST_SUITE_P(
    Anchors, Layout,
    ::testing::Values(
        LayoutCase{"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        // Popup buttons sit at (-125, -100) from the centre: y up in canvas units, down on screen.
        LayoutCase{
            "offset from centre", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {-125, -100}, {200, 100}, {315, 1010, 200, 100}},
        LayoutCase{"top left corner", {0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 50}, {20, 30, 100, 50}},
        LayoutCase{"bottom right corner", {1, 0}, {1, 0}, {1, 0}, {-10, 10}, {100, 50}, {970, 1860, 100, 50}},
        LayoutCase{"stretched with insets", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-40, -80}, {20, 40, 1040, 1840}},
        LayoutCase{"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 150}, {0, 0, 1080, 150}}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores in these names, so "top bar"
        // becomes "top_bar". Names must also stay unique within the suite.
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(Layout, ChildrenResolveInsideTheirParentAndFollowItsScale) {
    Scene scene;
    GameObject* root = scene.CreateObject("Canvas");
    auto* canvas = root->AddComponent<UICanvas>();
    canvas->SetScreenSize({540, 960});
    GameObject* panel = scene.CreateObject("Panel", &root->transform());
    panel->AddComponent<RectTransform>()->Anchor({0.5f, 0.5f}, {0, 0}, {600, 400});
    GameObject* child = scene.CreateObject("Child", &panel->transform());
    child->AddComponent<RectTransform>()->Stretch(50, 50, 50, 50);

    // At half scale the panel covers x 120..420, y 380..580, and the 50 unit insets take 25 pixels
    // off each side.
    ExpectRect(*canvas->ScreenRectOf(*child), {145, 405, 250, 150}, "inset child");
    panel->transform().localScale = {0.5f, 0.5f};  // about the panel's pivot, its centre
    // The new scale shows without a tick. The child shrinks with its parent around (270, 480): 270
    // - 125 / 2 = 207.5.
    ExpectRect(*canvas->ScreenRectOf(*child), {207.5f, 442.5f, 125, 75}, "scaled parent");
}

// The scale is the smaller of width / 1080 and height / 1920, and the canvas size is the screen
// divided by it. For 1200 x 1600 that is min(1.11, 0.833), so the height fits exactly and the
// width grows to 1440.
TEST(Layout, CanvasHoldsTheWholeReferenceOnEveryScreenShapeAndConvertsBothWays) {
    Scene scene;
    auto* canvas = scene.CreateObject("Canvas")->AddComponent<UICanvas>();
    struct Case {
        Vec2 screen;
        float scale;
        Vec2 canvasSize;
    };
    for (const Case& c :
         {Case{{540, 960}, 0.5f, {1080, 1920}}, Case{{1080, 2340}, 1, {1080, 2340}},  // taller phone: more height
          Case{{1200, 1600}, 1600.f / 1920, {1440, 1920}},                            // tablet: more width
          Case{{1280, 720}, 720.f / 1920, {3413.33f, 1920}}}) {                       // landscape
        canvas->SetScreenSize(c.screen);
        EXPECT_FLOAT_EQ(canvas->ScaleFactor(), c.scale) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(canvas->CanvasSize().x, c.canvasSize.x, 0.01f);
        EXPECT_NEAR(canvas->CanvasSize().y, c.canvasSize.y, 0.01f);
    }
    canvas->SetScreenSize({540, 1170});
    Vec2 screen{100, 200};
    Vec2 back = canvas->CanvasToScreen(canvas->ScreenToCanvas(screen));
    EXPECT_NEAR(back.x, screen.x, 1e-3f);
    EXPECT_NEAR(back.y, screen.y, 1e-3f);
    // The round trip alone would still pass if both directions flipped y about the same wrong
    // height; this pins the flip to the real screen height.
    EXPECT_NEAR(canvas->ScreenToCanvas({0, 1170}).y, 0, 1e-3f);  // the screen's bottom is canvas y 0
}

TEST(Layout, ObjectsOutsideTheCanvasHaveNoRect) {
    Scene scene;
    auto* canvas = scene.CreateObject("Canvas")->AddComponent<UICanvas>();
    GameObject* stray = scene.CreateObject("Stray");
    // No rectangle is reported as an empty optional, not as a zero-sized one.
    EXPECT_FALSE(canvas->ScreenRectOf(*stray));
}
