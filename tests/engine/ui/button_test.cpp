#include "engine/ui/Button.h"

#include "UiFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

using namespace engine;

namespace {
// At 540 x 960 the canvas is scaled by one half: a 400 x 200 button at the centre covers
// screen pixels x 170..370, y 430..530.
constexpr Vec2 kInside{270, 480};
constexpr Vec2 kInsideEdge{365, 525};
constexpr Vec2 kOutside{270, 600};

class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        image = Panel("Button", {0.5f, 0.5f}, {0, 0}, {400, 200});
        button = image->gameObject()->AddComponent<Button>();
        button->AddListener([this] { ++clicks; });
    }
    Image* image;
    Button* button;
    int clicks = 0;
};

struct PressCase {
    const char* what;
    std::vector<Vec2> path;  // down at the first point, moves, up at the last
    bool interactable;
    int clicks;
};

class ButtonPress : public ButtonTest, public ::testing::WithParamInterface<PressCase> {};
}  // namespace

TEST_P(ButtonPress, ClicksOnlyOnAPressAndReleaseOverIt) {
    const PressCase& c = GetParam();
    button->interactable = c.interactable;
    Down(c.path.front());
    for (size_t i = 1; i + 1 < c.path.size(); ++i) Move(c.path[i]);
    Up(c.path.back());
    Frame();
    EXPECT_EQ(clicks, c.clicks) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Paths, ButtonPress,
                         ::testing::Values(PressCase{"tap inside", {kInside, kInside}, true, 1},
                                           PressCase{"released near the edge", {kInside, kInsideEdge}, true, 1},
                                           PressCase{"released outside", {kInside, kOutside}, true, 0},
                                           PressCase{"out and back in", {kInside, kOutside, kInside}, true, 1},
                                           PressCase{"pressed outside, released inside", {kOutside, kInside}, true, 0},
                                           PressCase{"not interactable", {kInside, kInside}, false, 0}));

TEST_F(ButtonTest, ShowsPressedOnlyWhileThePointerStaysOnIt) {
    Down(kInside);
    EXPECT_TRUE(button->Pressed());
    Move(kOutside);
    EXPECT_FALSE(button->Pressed());
    Move(kInside);
    EXPECT_TRUE(button->Pressed());
    Up(kInside);
    EXPECT_FALSE(button->Pressed());
    button->interactable = false;
    Down(kInside);
    EXPECT_FALSE(button->Pressed());
}

TEST_F(ButtonTest, PointerOverWidgetCountsActiveRaycastTargetsOnly) {
    input.InjectPointerMove(kInside);
    Frame();
    EXPECT_TRUE(UI::IsPointerOverWidget());
    button->interactable = false;  // greyed out, still in the way of a drawing
    EXPECT_TRUE(UI::IsPointerOverWidget());
    image->raycastTarget = false;
    EXPECT_FALSE(UI::IsPointerOverWidget());
    image->raycastTarget = true;
    image->gameObject()->SetActive(false);
    EXPECT_FALSE(UI::IsPointerOverWidget());
    input.InjectPointerMove(kOutside);
    image->gameObject()->SetActive(true);
    Frame();
    EXPECT_FALSE(UI::IsPointerOverWidget());
    // Text alone does not catch the pointer.
    Box("Caption", {0.5f, 0.5f}, {0, -240}, {400, 100})->AddComponent<Label>()->text = "Level 1";
    EXPECT_FALSE(UI::IsPointerOverWidget());
}

TEST_F(ButtonTest, AWidgetDrawnLaterBlocksTheButtonUnderIt) {
    Image* cover = Panel("Popup", {0.5f, 0.5f}, {0, 0}, {1080, 1920});
    Tap(kInside);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ui.RaycastAt(kInside), cover);
    cover->gameObject()->SetActive(false);
    Tap(kInside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, AnIconOnTheButtonPassesThePressToIt) {
    Panel("Icon", {0.5f, 0.5f}, {0, 0}, {100, 100}, image->gameObject());
    Tap(kInside);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, HidingTheButtonDuringThePressCancelsTheClick) {
    Down(kInside);
    image->gameObject()->SetActive(false);
    Frame();
    image->gameObject()->SetActive(true);
    Up(kInside);
    EXPECT_EQ(clicks, 0);
}

namespace {
// A second handler on the button's object, like a press-scale effect.
struct PressRecorder : Component, PointerHandler {
    std::vector<std::string> log;
    void OnPointerDown(const PointerEventData&) override { log.push_back("down"); }
    void OnPointerUp(const PointerEventData&) override { log.push_back("up"); }
};
}  // namespace

TEST_F(ButtonTest, EveryHandlerOnTheObjectHearsThePress) {
    auto* recorder = image->gameObject()->AddComponent<PressRecorder>();
    Tap(kInside);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(recorder->log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ButtonTest, AListenerMayRewireTheButton) {
    button->AddListener([this] {
        button->RemoveAllListeners();
        button->AddListener([this] { clicks += 10; });
    });
    Tap(kInside);
    EXPECT_EQ(clicks, 1);
    Tap(kInside);
    EXPECT_EQ(clicks, 11);
}

namespace {
// A 600 x 800 list in the middle of the screen holding ten 100-unit rows; the first row is
// a button. Screen: the view covers x 120..420, y 280..680; row k covers y 280+50k..330+50k.
class ScrollTest : public UiFixture {
protected:
    ScrollTest() {
        GameObject* view = Box("List", {0.5f, 0.5f}, {0, 0}, {600, 800});
        view->AddComponent<Image>();
        scroll = view->AddComponent<ScrollView>();
        scroll->inertia = false;
        GameObject* content = scene.CreateObject("Content", &view->transform());
        scroll->SetContent(content);
        content->GetComponent<RectTransform>()->sizeDelta.y = 1000;
        for (int k = 0; k < 10; ++k) {
            RectTransform* row =
                Box("Row", {0.5f, 1}, {0, -100.f * k}, {600, 100}, content)->GetComponent<RectTransform>();
            rows.push_back(row->gameObject()->AddComponent<Image>());
        }
        auto* first = rows[0]->gameObject()->AddComponent<Button>();
        first->AddListener([this] { ++clicks; });
    }
    ScrollView* scroll;
    std::vector<Image*> rows;
    int clicks = 0;
};
}  // namespace

TEST_F(ScrollTest, ATapOnARowClicksButADragScrollsInstead) {
    Tap({270, 300});
    EXPECT_EQ(clicks, 1);

    auto* first = rows[0]->gameObject()->GetComponent<Button>();
    Down({270, 300});
    EXPECT_TRUE(first->Pressed());
    Move({270, 250});                // 50 pixels up: 100 canvas units
    EXPECT_FALSE(first->Pressed());  // the list took the press over
    Up({270, 250});
    EXPECT_EQ(clicks, 1);
    EXPECT_FLOAT_EQ(scroll->Offset(), 100);
}

TEST_F(ScrollTest, ScrollingStopsAtTheEndsAndHiddenRowsAreNotHit) {
    Down({270, 600});
    Move({270, 100});  // far more than the 200 units the list can move
    Up({270, 100});
    EXPECT_FLOAT_EQ(scroll->Offset(), scroll->MaxOffset());
    EXPECT_FLOAT_EQ(scroll->MaxOffset(), 200);
    // Row 9 (y 730..780 before scrolling, now 630..680) is visible; row 0 is above the view.
    EXPECT_EQ(ui.RaycastAt({270, 650}), rows[9]);
    EXPECT_EQ(ui.RaycastAt({270, 250}), nullptr);  // row 1 is there, clipped by the view

    Down({270, 300});
    Move({270, 900});
    Up({270, 900});
    EXPECT_FLOAT_EQ(scroll->Offset(), 0);
}

TEST_F(ScrollTest, AFlickCoastsToAStopButAHeldFingerDoesNot) {
    scroll->inertia = true;
    Down({270, 600});
    for (float y = 590; y >= 560; y -= 10) Move({270, y});  // 20 units a frame
    Up({270, 560});
    float released = scroll->Offset();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_GT(scroll->Offset(), released + 20);
    EXPECT_LE(scroll->Offset(), scroll->MaxOffset());

    scroll->SetOffset(0);
    Down({270, 600});
    for (float y = 590; y >= 560; y -= 10) Move({270, y});
    for (int i = 0; i < 30; ++i) Frame();  // held still before letting go
    Up({270, 560});
    released = scroll->Offset();
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_NEAR(scroll->Offset(), released, 1);
}
