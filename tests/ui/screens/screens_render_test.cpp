// Every screen through the real renderer at four shapes, kept in the build folder for a look;
// and the heads-up takes the presses on its buttons while the play field between them stays
// free for drawing. Needs a display (xvfb-run in CI); skips without one.
#include <algorithm>
#include <memory>

#include "ScreensFixture.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UI.h"
#include "engine/ui/UICanvas.h"
#include "engine/ui/Widgets.h"
#include "support/ScreenShot.h"
#include "ui/BillBoardCamera.h"
#include "ui/Roulette.h"
#include "ui/ScreenTransition.h"
#include "ui/UiKit.h"

using namespace play;
using namespace ui;

namespace {

struct Size {
    int width, height;
};

class ScreensRender : public ScreensFixture, public ::testing::WithParamInterface<Size> {
protected:
    void SetUp() override {
        const Size size = GetParam();
        engine::SetStderrLogging(false);
        renderer = engine::Renderer::Create(
            scene, {.width = size.width, .height = size.height, .hidden = true, .vsync = false});
        engine::SetStderrLogging(true);
        if (!renderer) GTEST_SKIP() << "no display";
        engine::Camera::SetScreenSize({float(size.width), float(size.height)});
        ui = std::make_unique<engine::UI>(scene, input);
        ui->SetScreenSize({float(size.width), float(size.height)});
        renderer->AddScreenLayer(ui.get());
    }
    void TearDown() override {
        if (renderer) renderer->RemoveScreenLayer(ui.get());
    }
    // Draws a frame, once what just opened has come in, and keeps it as
    // screens_<name>_<width>x<height>.png.
    void Shoot(const std::string& name) {
        Seconds(ScreenTransition::SECONDS);
        ShootNow(name);
    }
    void ShootNow(const std::string& name) {
        Frame();
        const Size size = GetParam();
        const std::string path = std::string(NUBBO_BINARY_DIR) + "/screens_" + name + "_" + std::to_string(size.width) +
                                 "x" + std::to_string(size.height) + ".png";
        ASSERT_TRUE(shot.Take(*renderer, path)) << path;
    }
    // The canvas, 1080x1920 or larger on the screen's longer side.
    engine::Vec2 CanvasSize() const {
        const Size size = GetParam();
        return engine::Vec2{float(size.width), float(size.height)} / Scale();
    }
    float Scale() const { return std::min(GetParam().width / 1080.f, GetParam().height / 1920.f); }
    // The screen point of a canvas point (y from the top).
    engine::Vec2 Screen(engine::Vec2 canvas) const { return canvas * Scale(); }
    bool PressOwnedByUi(engine::Vec2 canvas) {
        input.InjectPointerMove(Screen(canvas));
        Frame();
        return engine::UI::IsPointerOverWidget();
    }

    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::UI> ui;
    testsupport::ScreenShot shot;
};

TEST_P(ScreensRender, EveryScreen) {
    game->OnHome();
    Shoot("home");
    game->OnEpisode();
    Shoot("episodes");
    game->OpenEpisode(0);
    Shoot("levels");
    game->OnPlayGame(1);
    UntilPlaying();
    Seconds(1);
    Shoot("level");
    // The heads-up's buttons take their presses; the field between them is the player's.
    const engine::Vec2 canvas = CanvasSize();
    EXPECT_TRUE(PressOwnedByUi({152, 152}));
    EXPECT_TRUE(PressOwnedByUi({canvas.x - 152, 152}));
    EXPECT_FALSE(PressOwnedByUi({canvas.x / 2, 700}));
    EXPECT_FALSE(PressOwnedByUi({canvas.x / 2, 1200}));

    menu->OnSetting();
    Shoot("settings");
    menu->OnSettingOff();
    menu->OnExitShow();
    Shoot("exit");
    menu->OnExitHide();
    Decide(false);
    Shoot("lose");
    RestartAndWinTheRouletteLevel();
    Seconds(1.5);
    Shoot("win_roulette_entry");
    menu->OnGacha();
    Shoot("rate");  // the rating is offered over the first roulette
    menu->OnHideRate();
    Seconds(Roulette::SPIN_SECONDS + 0.2);
    Shoot("roulette");
}

TEST_P(ScreensRender, TheWinPanelsBillboardShowsTheParticles) {
    game->OnPlayGame(1);
    UntilPlaying();
    Decide(true);
    Seconds(1);
    BillBoardCamera* camera = session->billboards;
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->ParticleTexture().Width(), BillBoardCamera::TextureSide(float(GetParam().width)));
    ASSERT_EQ(camera->effects[camera->curEffectIndex], "Confetti");
    auto* picture = menu->_objWin->GetComponentInChildren<engine::RawImage>();
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->texture == camera->ParticleTexture());
    const std::optional<engine::Rect> area =
        engine::UICanvas::Of(*picture->gameObject())->ScreenRectOf(*picture->gameObject());
    ASSERT_TRUE(area);

    // The confetti's red, green and blue bits: no other part of the win card above its buttons
    // has those colours.
    auto confettiPixels = [&] {
        int found = 0;
        for (float y = area->y; y < area->y + area->height; ++y)
            for (float x = area->x; x < area->x + area->width; ++x) {
                const engine::Color c = shot.At({x, y});
                auto near = [&](engine::Color k) {
                    return std::abs(c.r - k.r) + std::abs(c.g - k.g) + std::abs(c.b - k.b) < 0.12f;
                };
                if (near(::ui::palette::kDestroy) || near(::ui::palette::kGo) || near(::ui::palette::kSky)) ++found;
            }
        return found;
    };
    Shoot("win_billboard");
    EXPECT_GT(confettiPixels(), 20);
    picture->SetEnabled(false);
    Shoot("win_billboard_off");
    EXPECT_EQ(confettiPixels(), 0) << "the colours came from the billboard";
}

TEST_P(ScreensRender, AFullScreenFadesOutOverWhatComesNext) {
    // A grid of the shot's colours, and how far apart two such grids are on average.
    auto samples = [&] {
        std::vector<engine::Color> grid;
        const Size size = GetParam();
        for (int y = 1; y < 40; ++y)
            for (int x = 1; x < 24; ++x) grid.push_back(shot.At({x * size.width / 24.f, y * size.height / 40.f}));
        return grid;
    };
    auto apart = [](const std::vector<engine::Color>& a, const std::vector<engine::Color>& b) {
        float sum = 0;
        for (size_t i = 0; i < a.size(); ++i)
            sum += std::abs(a[i].r - b[i].r) + std::abs(a[i].g - b[i].g) + std::abs(a[i].b - b[i].b);
        return sum / float(a.size());
    };
    game->OnHome();
    Seconds(ScreenTransition::SECONDS);
    // Something that came on the home once it was at rest: its picture must show that too.
    engine::GameObject* late = ui::Box(*MenuHome::Instance()->guiMain, "Late", ::ui::kMiddle, {0, 0}, {700, 900});
    ui::Fill(*late, ::ui::palette::kDestroy, false);
    Shoot("home_at_rest");
    const std::vector<engine::Color> home = samples();
    auto* transition = MenuHome::Instance()->guiMain->GetComponent<ScreenTransition>();
    ASSERT_TRUE(transition->Leaving());
    EXPECT_FALSE(transition->Leaving()->gameObject()->ActiveSelf());

    MenuHome::Instance()->OnPlayGame();
    EXPECT_FALSE(Shown(MenuHome::Instance()->guiMain)) << "gone at once for the game";
    engine::RawImage* leaving = transition->Leaving().Get();
    ShootNow("home_leaving");
    EXPECT_TRUE(leaving->gameObject()->ActiveInHierarchy());
    EXPECT_TRUE(leaving->texture);
    EXPECT_NE(ui->RaycastAt(Screen({540, 1000})), leaving) << "what stays of it takes no presses";
    EXPECT_LT(leaving->color.a, 1);
    // The home was drawn straight while at rest: its picture is made as it goes, and shows it.
    const std::vector<engine::Color> goingOut = samples();
    Seconds(ScreenTransition::SECONDS);
    EXPECT_FALSE(leaving->gameObject()->ActiveSelf());
    ShootNow("home_gone");
    const std::vector<engine::Color> gone = samples();
    EXPECT_GT(apart(home, gone), 0.1f) << "the game looks unlike the home";
    EXPECT_LT(apart(home, goingOut), 0.2f * apart(home, gone));
}

// Phones at 9:16 and 9:19.5, a 3:4 tablet and a landscape browser window.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, ScreensRender,
                         ::testing::Values(Size{540, 960}, Size{1080, 2340}, Size{1200, 1600}, Size{1280, 720}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
