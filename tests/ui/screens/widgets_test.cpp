// The screens' small widgets: the backdrop of water levels, the view-filling scaler, the press
// effect and the swing.
#include "ScreensFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "locale_audio/SoundCues.h"
#include "ui/BackgroundController.h"
#include "ui/ButtonTouch.h"
#include "ui/ScaleBG.h"
#include "ui/SwingMotion.h"

namespace {

class WidgetsTest : public ScreensFixture {
protected:
    WidgetsTest() {
        sound::Use({[this](const std::string& name, bool) { played.push_back(name); },
                    [this](const std::string& name) { stopped.push_back(name); }});
    }
    ~WidgetsTest() override { sound::Use({}); }
    std::vector<std::string> played, stopped;
};

TEST_F(WidgetsTest, AWaterLevelShowsItsWaterAndAnyOtherLevelStopsIt) {
    // Level 39 of these fixtures is a water level, 40 is not.
    engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/levels/far"});
    BackgroundController* background = BackgroundController::Instance();
    ASSERT_NE(background, nullptr);
    game->OnPlayGame(39);
    UntilLoaded();
    EXPECT_TRUE(Shown(background->objWater));
    EXPECT_EQ(engine::Camera::Main()->backgroundColor, background->waterColor);
    EXPECT_NE(std::ranges::find(played, "waterAmb"), played.end());
    Seconds(2.1);
    EXPECT_GE(std::ranges::count(played, "listwaterwups"), 2) << "the water bubbles every second";

    game->OnPlayGame(40);
    UntilLoaded();
    EXPECT_FALSE(Shown(background->objWater));
    EXPECT_EQ(engine::Camera::Main()->backgroundColor, background->normalColor);
    EXPECT_NE(std::ranges::find(stopped, "waterAmb"), stopped.end());
}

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
