// The desktop house ads in a real play session, drawn through the real renderer: the banner
// under the level, the interstitial the next-level flow waits for, and a rewarded video played
// to its reward. Needs a display (xvfb-run in CI); skips without one. The pictures stay in the
// build folder for a look.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "ads/AdService.h"
#include "ads/HouseMediation.h"
#include "app/PlaySession.h"
#include "core/GameController.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/UI.h"
#include "foundation/OfflineData.h"
#include "loader/LevelManager.h"
#include "locale_audio/Localization.h"
#include "locale_audio/SoundManager.h"
#include "play/PlayEvents.h"
#include "progress/Constant.h"
#include "progress/GameDataController.h"
#include "services/TrackingManager.h"
#include "support/ScreenShot.h"
#include "support/SoundOutput.h"
#include "support/TempDir.h"
#include "ui/MenuInGame.h"

using namespace ads;
using namespace app;
using namespace core;
using namespace foundation;
using namespace locale_audio;
using namespace play;
using namespace progress;
using namespace services;
using namespace ui;

using engine::Color;

namespace {
constexpr float kFrame = 1.f / 60;
constexpr int kWidth = 540, kHeight = 960;

// Compares red, green and blue, each to within 0.05, which leaves room for rounding between a
// view's float colour and the pixel read back. Alpha is not compared.
bool Near(Color a, Color b) {
    return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
}

// Each test gets its own session on level 4, a hidden window and a settings store in a temporary
// folder. Waits are counted in scene frames, not by the wall clock.
class HouseAdsInGame : public ::testing::Test {
protected:
    // The store's file lies in dir, so dir must stay declared before store: members are built in
    // that order.
    HouseAdsInGame() : store(dir / "prefs.db") {}

    // The store, texts, resource roots and screen size must be in place before the session is
    // built, and the UI is already a layer of the renderer by then.
    void SetUp() override {
        foundation::OfflineData::Use(&store);
        std::ifstream table(NUBBO_SOURCE_DIR "/assets/StreamingAssets/Localizations/EN.txt");
        std::stringstream text;
        text << table.rdbuf();
        Localization::LoadTable(text.str());
        engine::Resources::SetRoots({NUBBO_SOURCE_DIR "/assets/Resources"});
        engine::Canvas::SetFontDirectory(NUBBO_BINARY_DIR "/assets/fonts");
        engine::Camera::SetScreenSize({float(kWidth), float(kHeight)});
        engine::SetStderrLogging(false);
        renderer =
            engine::Renderer::Create(scene, {.width = kWidth, .height = kHeight, .hidden = true, .vsync = false});
        engine::SetStderrLogging(true);
        // A skip here still runs TearDown, with ui and session empty.
        if (!renderer) GTEST_SKIP() << "no display";
        scene.AddSystem(&input);
        ui = std::make_unique<engine::UI>(scene, input);
        ui->SetScreenSize({float(kWidth), float(kHeight)});
        renderer->AddScreenLayer(ui.get());
        Constant::DEFINE_MINIMUMLELVEL_SHOWING_ADS = 5;
        PlaySessionDef def;
        def.playOnStart = true;
        def.firstLevel = 4;
        session.emplace(scene, def);
        ads = session->ads;
        house = ads->gameObject()->GetComponent<HouseMediation>();
        ASSERT_NE(house, nullptr);
        Seconds(1);  // the level loads and the house ads with it
        ASSERT_EQ(session->game->GameStatus(), GameController::STATUS_PLAYING);
    }
    // The order keeps pointers good: the layer leaves the renderer before the UI is destroyed, the
    // session ends while the store is still in use, and the store is withdrawn before it is
    // destroyed with the fixture.
    void TearDown() override {
        if (renderer) renderer->RemoveScreenLayer(ui.get());
        session.reset();
        Localization::content.clear();
        engine::Resources::SetRoots({});
        foundation::OfflineData::Use(nullptr);
    }

    // Rounds to whole frames. As a float, 1/60 is slightly too large, so 1 s divided by it gives
    // 59.999997: cutting that off would tick 59 frames, rounding ticks 60.
    void Seconds(double seconds) {
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) scene.Tick(kFrame);
    }
    void Shot(const char* name) { ASSERT_TRUE(shot.Take(*renderer, std::string(NUBBO_BINARY_DIR "/") + name)); }
    bool Sent(const std::string& name) const {
        auto events = services::TrackingManager::Instance()->QueuedEventNames();
        return std::find(events.begin(), events.end(), name) != events.end();
    }

    testsupport::SoundOutput output;  // open before the session's sound manager
    testsupport::TempDir dir;
    engine::KeyValueStore store;
    engine::Input input;
    // Stays above physics, renderer, ui and session, which are built on it; members are destroyed
    // in reverse order, so the scene outlives them.
    engine::Scene scene;
    engine::PhysicsWorld physics{scene};
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::UI> ui;
    std::optional<PlaySession> session;
    // Both are borrowed from the running session by SetUp; the fixture does not own them.
    AdService* ads = nullptr;
    HouseMediation* house = nullptr;
    testsupport::ScreenShot shot;
};
}  // namespace

TEST_F(HouseAdsInGame, TheBannerRunsAlongTheBottomOfTheLevel) {
    ASSERT_TRUE(house->Views().banner.root->ActiveInHierarchy());
    Shot("house_banner.png");
    const Color strip = house->Views().banner.background->color;
    // Pixel rows count down from the top. The strip must reach (4, 956) and (270, 958) but not
    // (270, 870), so a banner 90 pixels high would fail.
    EXPECT_TRUE(Near(shot.At({4, kHeight - 4}), strip));
    EXPECT_TRUE(Near(shot.At({kWidth / 2.f, kHeight - 2}), strip));
    EXPECT_FALSE(Near(shot.At({kWidth / 2.f, kHeight - 90}), strip));  // the level above it stays in view
}

TEST_F(HouseAdsInGame, NextWaitsForTheInterstitialUntilItIsClosed) {
    // The 31 s offset saves ticking 1,860 frames. The clock still advances with the scene, which
    // the second request below relies on.
    ads->UseClock([this] { return scene.time.unscaledTime + 31; });  // long enough since start
    int nexts = 0;
    engine::GameObject* listener = scene.CreateObject("NextListener");
    // The count tells waiting from going on: it must stay 0 while the ad is up and reach 1 after
    // the close.
    play::Listen<>(*listener, play::Events().nextRequested, [&] { ++nexts; });
    MenuInGame* menu = MenuInGame::Instance();
    // Calls the menu's win handler directly, so no shape has to be drawn and no level really won.
    menu->OnWin(3);
    menu->_btnNext->Click();
    Seconds(1);
    const HouseInterstitialView& view = house->Views().interstitial;
    ASSERT_TRUE(view.root->ActiveInHierarchy());
    EXPECT_EQ(nexts, 0);
    Shot("house_interstitial.png");
    EXPECT_TRUE(Near(shot.At({20, kHeight / 2.f}), view.background->color));  // full screen
    EXPECT_TRUE(Sent("IMPRESSION_INTERSTITIAL"));

    view.close->Click();
    // Gives the flow 18 frames to go on after the click.
    Seconds(0.3);
    EXPECT_FALSE(view.root->ActiveInHierarchy());
    EXPECT_EQ(nexts, 1);
    EXPECT_TRUE(Sent("closed_interstitial"));
    EXPECT_TRUE(Sent("INGAME_SHOW_INTERSTITIAL_DONE"));

    // Straight after a close the next one waits its turn: the flow goes on at once.
    menu->OnWin(3);
    // By the replaced clock only about 0.3 s have passed since the close, so no ad comes up and
    // the count reaches 2 without another click.
    menu->_btnNext->Click();
    Seconds(1);
    EXPECT_FALSE(view.root->ActiveInHierarchy());
    EXPECT_EQ(nexts, 2);
}

TEST_F(HouseAdsInGame, ARewardedVideoCountsDownThenRewards) {
    ASSERT_TRUE(ads->IsRewardedVideoReady());
    // Three states: empty until the ad service answers, then false for no reward or true for a
    // reward.
    std::optional<bool> rewarded;
    ads->PlayRewardedVideo([&](bool granted) { rewarded = granted; });
    const HouseRewardedView& view = house->Views().rewarded;
    ASSERT_TRUE(view.root->ActiveInHierarchy());
    EXPECT_FALSE(ads->IsRewardedVideoReady());
    EXPECT_EQ(scene.time.timeScale, 0.f);  // the level stands still while the video plays
    // The time scale is 0 during these frames, so the bar and countdown can only move if they run
    // on unscaled time.
    Seconds(2);
    Shot("house_rewarded.png");
    EXPECT_NEAR(view.bar->fillAmount, 2 / HouseMediation::REWARDED_SECONDS, 0.05);
    // 3 s left after 2 s means a 5 s video. The 3.1 s ticked next bring the total to 5.1 s, just
    // past the end; a different length would need this text and that wait changed together.
    EXPECT_EQ(view.countdown->text, "Reward in 3 s");
    EXPECT_FALSE(view.done->gameObject()->ActiveInHierarchy());

    Seconds(3.1);
    EXPECT_TRUE(view.done->gameObject()->ActiveInHierarchy());
    Shot("house_rewarded_done.png");
    EXPECT_FALSE(rewarded.has_value());  // not before it is closed
    view.done->Click();
    // No frame is ticked after the click: the answer, the hidden view and the restored time scale
    // must all come from the click itself.
    EXPECT_EQ(rewarded, true);
    EXPECT_FALSE(view.root->ActiveInHierarchy());
    EXPECT_EQ(scene.time.timeScale, 1.f);
    EXPECT_TRUE(Sent("video_reward_received"));
    Seconds(HouseMediation::LOAD_SECONDS + 0.1);
    EXPECT_TRUE(ads->IsRewardedVideoReady());  // the next one has loaded
}

TEST_F(HouseAdsInGame, ARewardedVideoClosedEarlyPaysNothingAndFreesTheGame) {
    std::optional<bool> rewarded;
    ads->PlayRewardedVideo([&](bool granted) { rewarded = granted; });
    const HouseRewardedView& view = house->Views().rewarded;
    Seconds(1);
    ASSERT_TRUE(view.close->gameObject()->ActiveInHierarchy());
    view.close->Click();
    EXPECT_FALSE(view.root->ActiveInHierarchy());
    EXPECT_EQ(scene.time.timeScale, 1.f);
    // Ticks a whole video's length after the close, so a countdown still running would reach its
    // end and show up as a reward.
    Seconds(HouseMediation::REWARDED_SECONDS);
    EXPECT_EQ(rewarded, false) << "the countdown ended with the close";
    EXPECT_FALSE(Sent("video_reward_received"));
}

TEST_F(HouseAdsInGame, NoAdOffersTheDestroyModeToAPlayerInIt) {
    // Normal mode is the control: the destroy ad must turn up there at least once in four videos,
    // or a count of 0 in destroy mode would prove nothing.
    for (bool destructive : {false, true}) {
        Constant::SetIS_DESTRUCTIVE(destructive);
        int destroyShown = 0;
        for (int turn = 0; turn < 4; ++turn) {
            ads->PlayRewardedVideo([](bool) {});
            const HouseRewardedView& view = house->Views().rewarded;
            if (view.title->text == Localization::GetTextWithID("ADS_DESTROY_TITLE")) ++destroyShown;
            view.close->Click();
            // Gives the next video time to load before the following turn asks for it.
            Seconds(HouseMediation::LOAD_SECONDS + 0.1);
        }
        if (destructive)
            EXPECT_EQ(destroyShown, 0);
        else
            EXPECT_GT(destroyShown, 0);
    }
}

TEST_F(HouseAdsInGame, AFullScreenAdSilencesTheLevelsHumTillItCloses) {
    ASSERT_TRUE(output.open);
    // Makes a bee level's hum out of a test tone and the state flag, without loading such a level.
    engine::AudioSource* hum = SoundManager::Instance()->Player("beeIdle");
    hum->clip = testsupport::SoundOutput::Tone();
    session->State().isBeeLevel = true;
    // Looped, so silence below cannot come from the tone reaching its end.
    hum->loop = true;
    hum->Play();
    std::optional<bool> rewarded;
    ads->PlayRewardedVideo([&](bool granted) { rewarded = granted; });
    // Checked with no frame ticked in between: the hum must stop inside PlayRewardedVideo and
    // start again inside the close button's click.
    EXPECT_FALSE(hum->IsPlaying());
    house->Views().rewarded.close->Click();
    EXPECT_TRUE(hum->IsPlaying()) << "the level is played on";
}
