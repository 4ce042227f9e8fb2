// The screens' small widgets: the backdrop of water levels, the view-filling scaler, the press
// effect, the swing, the random black flash and the screens coming in.
#include "ScreensFixture.h"
#include "engine/math/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "locale_audio/SoundCues.h"
#include "ui/BackgroundController.h"
#include "ui/ButtonTouch.h"
#include "ui/ScaleBG.h"
#include "ui/ScreenBlink.h"
#include "ui/ScreenTransition.h"
#include "ui/SwingMotion.h"

using namespace locale_audio;
using namespace ui;

namespace {

// Fixture that swaps the sound player for two recorders, so a test can check cues by name without
// any audio. It builds on the shared screens fixture, whose session, menu and frame helpers drive
// the widgets through real game calls.
class WidgetsTest : public ScreensFixture {
protected:
    WidgetsTest() {
        // The first callback notes each started sound and the second each stopped one; the flag
        // passed with a start is ignored. Both capture `this`, so they must not stay installed
        // beyond the fixture's life.
        locale_audio::sound::Use({[this](const std::string& name, bool) { played.push_back(name); },
                                  [this](const std::string& name) { stopped.push_back(name); }});
    }
    // Takes the recorders out before the two vectors they write to are destroyed; a cue arriving
    // later would otherwise reach a dead fixture.
    ~WidgetsTest() override { locale_audio::sound::Use({}); }
    std::vector<std::string> played, stopped;
};

// Goes from a water level to a dry one in the same session, so the second half checks that the
// picture, camera colour and ambience are undone, and not just that they were never set.
TEST_F(WidgetsTest, AWaterLevelShowsItsWaterAndAnyOtherLevelStopsIt) {
    // Level 39 of these fixtures is a water level, 40 is not.
    engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/levels/far"});
    BackgroundController* background = session->background;
    ASSERT_NE(background, nullptr);
    auto* water = background->objWater->GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(water, nullptr);
    EXPECT_FALSE(water->texture) << "the water is painted when a level first needs it, not at start";
    game->OnPlayGame(39);
    UntilLoaded();
    EXPECT_TRUE(Shown(background->objWater));
    EXPECT_TRUE(water->texture);
    EXPECT_EQ(engine::Camera::Main()->backgroundColor, background->waterColor);
    EXPECT_NE(std::ranges::find(played, "waterAmb"), played.end());
    // 2.1 seconds leaves room for two bubbles one second apart, with a little slack for frame
    // rounding.
    Seconds(2.1);
    EXPECT_GE(std::ranges::count(played, "listwaterwups"), 2) << "the water bubbles every second";

    game->OnPlayGame(40);
    UntilLoaded();
    EXPECT_FALSE(Shown(background->objWater));
    EXPECT_EQ(engine::Camera::Main()->backgroundColor, background->normalColor);
    EXPECT_NE(std::ranges::find(stopped, "waterAmb"), stopped.end());
}

// Half-height 5 makes the view 10 units high and 10 * 1080 / 1920 = 5.625 wide. The 4x2 sprite
// thus needs 5.625 / 4 = 1.406 across and 10 / 2 = 5 up: each axis is scaled by itself, so the
// picture's proportions are not kept.
TEST_F(WidgetsTest, TheScalerFillsTheCameraView) {
    engine::Camera::SetScreenSize({1080, 1920});
    engine::Camera::Main()->orthographicSize = 5;
    engine::GameObject* backdrop = scene.CreateObject("Backdrop");
    backdrop->AddComponent<engine::SpriteRenderer>()->size = {4, 2};
    backdrop->AddComponent<ScaleBG>();
    Frame();
    EXPECT_NEAR(backdrop->transform().localScale.x, 1.406f, 1e-3);
    EXPECT_NEAR(backdrop->transform().localScale.y, 5, 1e-5);
}

// Calls the enter and exit handlers directly, with no pointer involved. Each direction gets a full
// second to settle before the scale is compared.
TEST_F(WidgetsTest, APressedButtonShrinksAndGrowsBack) {
    engine::GameObject* button = scene.CreateObject("Button");
    auto* touch = button->AddComponent<ButtonTouch>();
    Frame();
    EXPECT_EQ(touch->scaleDown, (engine::Vec2{0.85f, 0.85f}));
    touch->ButtonEnter();
    Seconds(1);
    EXPECT_NEAR(button->transform().localScale.x, 0.85f, 1e-3);
    touch->ButtonExit();
    Seconds(1);
    EXPECT_NEAR(button->transform().localScale.x, 1, 1e-3);
}

// An xOffset of 100 is the whole width of the swing, so the left end lies at -50. Time is then
// stopped, which leaves unscaled time as the one thing that can carry it past the middle.
TEST_F(WidgetsTest, TheSwingStartsAtItsLeftEndAndKeepsGoingWhilePaused) {
    engine::GameObject* item = scene.CreateObject("Swing");
    auto* rect = item->AddComponent<engine::RectTransform>();
    auto* swing = item->AddComponent<SwingMotion>();
    swing->xOffset = 100;
    Frame();
    EXPECT_NEAR(rect->anchoredPosition.x, -50, 1e-3);
    scene.time.timeScale = 0;
    Seconds(2.5);
    EXPECT_GT(rect->anchoredPosition.x, 0) << "unscaled time moves it on";
    scene.time.timeScale = 1;
}

}  // namespace

namespace {
// The overlay's opacity frame by frame over `seconds`, from a fresh blink on the given seed.
std::vector<float> BlinkTrace(engine::Scene& scene, uint32_t seed, double seconds) {
    // Seeding comes before the component exists, so whatever it draws starts from the same point
    // of the shared random sequence in each call.
    engine::Random::Seed(seed);
    engine::GameObject* overlay = scene.CreateObject("Blink");
    auto* image = overlay->AddComponent<engine::Image>();
    // Clear is black with zero alpha, so the trace starts from nothing visible and the colour sum
    // below stays 0 unless the blink tints it.
    image->color = engine::Color::Clear();
    overlay->AddComponent<ScreenBlink>();
    std::vector<float> alphas;
    for (int i = 0; i < std::lround(seconds * 60); ++i) {
        scene.Tick(1.f / 60);
        EXPECT_EQ(image->color.r + image->color.g + image->color.b, 0) << "black only";
        alphas.push_back(image->color.a);
    }
    // Removed so that a later trace on this scene does not share the random sequence with an old
    // blink, which would shift its intervals.
    scene.Destroy(overlay);
    return alphas;
}
}  // namespace

// Splits one 12 second trace (720 frames) into flashes and checks each for depth, length and
// distance to the next, then compares whole traces to show that the seed alone decides the timing.
TEST_F(WidgetsTest, TheBlinkFlashesFullBlackAtSeededRandomIntervals) {
    const std::vector<float> trace = BlinkTrace(scene, 7, 12);
    // Each flash: from clear to opaque in a tenth of a second, a short hold, back to clear.
    std::vector<int> starts;
    // A flash starts on a frame with some opacity that follows a fully clear one; the first frame
    // has no predecessor and counts by itself.
    for (size_t i = 0; i < trace.size(); ++i)
        if (trace[i] > 0 && (i == 0 || trace[i - 1] == 0)) starts.push_back(static_cast<int>(i));
    ASSERT_GE(starts.size(), 3u);
    EXPECT_EQ(starts[0], 0) << "the first frame starts a flash";
    for (size_t f = 0; f < starts.size(); ++f) {
        // A flash's stretch runs up to the next start, or to the end of the trace for the last
        // one, so it includes the clear wait after it.
        const int end = f + 1 < starts.size() ? starts[f + 1] : static_cast<int>(trace.size());
        const auto peak = std::max_element(trace.begin() + starts[f], trace.begin() + end);
        EXPECT_EQ(*peak, 1) << "flash " << f << " reaches opaque black";
        const long dark = std::count(trace.begin() + starts[f], trace.begin() + end, 1.f);
        EXPECT_LE(dark, 5) << "the full dark holds for a few frames only";
        if (f + 1 < starts.size()) {
            // Measured from start to start at 60 frames a second. Starts fall on whole frames, so
            // the limits get 0.02 s of slack, just over one frame (0.0167 s).
            const float gap = (starts[f + 1] - starts[f]) / 60.f;
            EXPECT_GE(gap, ScreenBlink::WAIT_MIN - 0.02f);
            EXPECT_LE(gap, ScreenBlink::WAIT_MAX + 0.02f);
        }
    }
    EXPECT_EQ(BlinkTrace(scene, 7, 12), trace) << "the same seed flashes on the same frames";
    EXPECT_NE(BlinkTrace(scene, 8, 12), trace);
}

TEST_F(WidgetsTest, TheLosePanelsBackdropFlickersDark) {
    game->OnPlayGame(1);
    UntilPlaying();
    Decide(false);
    ASSERT_TRUE(Shown(menu->_objLose));
    auto* flicker = menu->_objLose->GetComponentInChildren<ScreenBlink>();
    ASSERT_NE(flicker, nullptr);
    float darkest = 0;
    // When a flash falls is random, so the darkest value over 240 frames is kept instead of
    // looking at one chosen frame.
    for (int i = 0; i < 4 * 60; ++i) {
        Frame();
        darkest = std::max(darkest, flicker->image->color.a);
    }
    EXPECT_EQ(darkest, 1);
}

TEST_F(WidgetsTest, ScreensSlideAndFadeInEachTimeTheyAreShown) {
    game->OnHome();
    auto* home = MenuHome::Instance()->guiMain->GetComponent<ScreenTransition>();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(Shown(MenuHome::Instance()->guiMain)) << "in place at once: nothing waits for the slide";
    // At half time a linear fade would stand at about 0.5; being above that is what tells the
    // eased curve apart.
    Seconds(ScreenTransition::SECONDS / 2);
    EXPECT_GT(home->Alpha(), 0.5f) << "eased: most of the way in by half time";
    EXPECT_LT(home->Alpha(), 1);
    EXPECT_LT(home->Offset().y, 0) << "rising from below";
    Seconds(ScreenTransition::SECONDS);
    EXPECT_EQ(home->Alpha(), 1);
    EXPECT_EQ(home->Offset(), (engine::Vec2{0, 0}));

    game->OnEpisode();
    auto* episodes = MenuEpisode::Instance()->guiMain->GetComponent<ScreenTransition>();
    ASSERT_NE(episodes, nullptr);
    Frame();
    EXPECT_GT(episodes->Offset().x, 0) << "a deeper screen comes from the right";
    // Going back must start home's transition afresh, although it had already finished once with
    // alpha 1.
    PressBack();
    EXPECT_LT(home->Alpha(), 1) << "home comes in again when returned to";
    Seconds(ScreenTransition::SECONDS);
    EXPECT_EQ(home->Alpha(), 1);

    // Paused play still shows a popup coming in.
    scene.time.timeScale = 0;
    // Opened with the time scale at 0, so the fade can finish only if it runs on unscaled time.
    // The scale is put back at the end of the test.
    menu->OnSetting();
    auto* popup = menu->objSetting->GetComponent<ScreenTransition>();
    ASSERT_NE(popup, nullptr);
    Frame();
    EXPECT_LT(popup->Alpha(), 1);
    EXPECT_EQ(popup->Offset(), (engine::Vec2{0, 0})) << "popups fade where they stand";
    Seconds(ScreenTransition::SECONDS);
    EXPECT_EQ(popup->Alpha(), 1);
    scene.time.timeScale = 1;
}
