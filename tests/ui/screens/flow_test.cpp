// The player's way through the screens: the splash into the level, home, episodes, a level
// list and back, a level won and the next one, and the back key closing screens in order.
#include "ScreensFixture.h"
#include "ads/AdService.h"
#include "ads/HouseMediation.h"
#include "locale_audio/SoundManager.h"
#include "support/SoundOutput.h"
#include "ui/SoundSettings.h"
#include "ui/SplashScreen.h"
#include "ui/UiKit.h"

using namespace ads;
using namespace core;
using namespace locale_audio;
using namespace progress;
using namespace ui;

namespace {

// Walks through the screens mostly by clicking their buttons and pressing back, and checks after a
// step which screen is current and what the game controller and level record say. Loading, fades
// and the wait before the next level take time, so the cases advance the clock before they look.
// The splash and the bee's hum need a different set-up and so have fixtures of their own.
class SplashFlowTest : public ScreensFixture {
protected:
    // The flag makes the set-up begin on the splash, with no screen counted yet.
    SplashFlowTest() : ScreensFixture(true) {}
};

TEST_F(SplashFlowTest, TheSplashStartsTheCurrentLevelAndLeavesQuietly) {
    EXPECT_EQ(screens->Count(), 0);
    engine::GameObject* splash = scene.Find("Splash");
    ASSERT_NE(splash, nullptr);
    const engine::Ref<engine::Collage> hero = splash->GetComponent<SplashScreen>()->hero;
    ASSERT_TRUE(hero);
    EXPECT_FALSE(hero->pieces.empty()) << "the hero in its look";
    // The fade-out starts 3 s in; 0.3 s passed in the set-up.
    const double heroGone = 2.8 + SplashScreen::HERO_FADE_SECONDS;
    const auto banner = session->ads->gameObject()->GetComponent<HouseMediation>()->Views().banner.root;
    Seconds(1);
    EXPECT_FALSE(banner->ActiveSelf()) << "the banner waits for the splash to go";
    // Brings the wait to heroGone: 2.7 s left until the fade-out, 0.1 s of slack, then the fade
    // itself.
    Seconds(heroGone - 1);
    EXPECT_EQ(hero->color.a, 0);
    EXPECT_GT(splash->GetComponent<SplashScreen>()->background->color.a, 0.5f) << "the hero goes before the backdrop";
    // The waits now add up to LEVEL_START_SECONDS - 0.4. With the 0.3 s of the set-up the clock
    // stands 0.1 s before the level start, and the 0.2 s that follow carry it 0.1 s past.
    Seconds(SplashScreen::LEVEL_START_SECONDS - 0.4 - heroGone);
    EXPECT_EQ(screens->Count(), 0);
    Seconds(0.2);
    EXPECT_EQ(Current(), menu);
    UntilPlaying();
    EXPECT_EQ(GameDataController::CurrentLevelID(), 1);
    Seconds(0.2);
    // Looked up by name again, because the raw pointer from above is no longer valid once the
    // splash is destroyed.
    EXPECT_EQ(scene.Find("Splash"), nullptr);
    EXPECT_TRUE(banner->ActiveSelf());
    EXPECT_EQ(log.ErrorsContaining(""), 0) << "a plain start logs no error";
}

class FlowTest : public ScreensFixture {};

TEST_F(FlowTest, HomeEpisodesLevelListLevelWinAndNext) {
    game->OnPlayGame(1);
    UntilPlaying();
    menu->wiring.home->Click();
    EXPECT_EQ(Current(), MenuHome::Instance());
    EXPECT_FALSE(menu->IsAvailableInScene());
    EXPECT_EQ(game->GameStatus(), GameController::STATUS_NOT_PLAYING) << "a level left for home is over";
    Decide(true);
    EXPECT_FALSE(game->Result().has_value()) << "a report from the left level is ignored";

    MenuHome::Instance()->_btnEpisode->Click();
    MenuEpisode* episodes = MenuEpisode::Instance();
    ASSERT_EQ(Current(), episodes);
    ASSERT_GE(episodes->Cards().size(), 2u);
    episodes->Cards()[1]->btnPlay->Click();  // locked: nothing opens
    EXPECT_EQ(Current(), episodes);
    episodes->Cards()[0]->btnPlay->Click();
    MenuLevelSelection* levels = MenuLevelSelection::Instance();
    ASSERT_EQ(Current(), levels);
    EXPECT_TRUE(Sent("open_espisode_0"));
    ASSERT_EQ(levels->Buttons().size(), 20u);
    EXPECT_EQ(levels->Buttons()[0]->Level(), 1);
    EXPECT_EQ(levels->Buttons()[0]->lbName->text, "1");

    levels->Buttons()[0]->_btnPickMe->Click();
    levels->Buttons()[0]->_btnPickMe->Click();  // a second press starts nothing more
    EXPECT_EQ(Current(), menu);
    // Five matches the screens entered on this walk: level, home, episodes, level list and level
    // again. The second press added none.
    EXPECT_EQ(screens->Count(), 5);
    UntilPlaying();
    Decide(true);
    EXPECT_TRUE(Shown(menu->_objWin));
    menu->_btnNext->Click();
    menu->_btnNext->Click();  // one interstitial wait only
    Seconds(0.3);
    EXPECT_EQ(GameDataController::CurrentLevelID(), 2);
    UntilPlaying();
    EXPECT_FALSE(Shown(menu->_objWin));

    // The level list shows the won level and the one it opened.
    menu->wiring.pause->Click();
    ASSERT_EQ(Current(), levels);
    // Buttons count from 0 and levels from 1, so index 0 is level 1. Its third star lit means a
    // three-star win, which opened level 2 at index 1 but not level 3 at index 2.
    EXPECT_EQ(levels->Buttons()[0]->stars[2]->color, ui::palette::kStarOn);
    EXPECT_FALSE(levels->Buttons()[1]->Locked());
    EXPECT_TRUE(levels->Buttons()[2]->Locked());
}

TEST_F(FlowTest, HomesNoteButtonSilencesEffectsAndMusicAndShowsIt) {
    game->OnHome();
    MenuHome* home = MenuHome::Instance();
    ASSERT_EQ(Current(), home);
    // The button toggles, so the case relies on both settings being on at the start.
    home->_btnSound->Click();
    EXPECT_FALSE(ui::soundsettings::IsMusicOn());
    EXPECT_FALSE(ui::soundsettings::IsBackgroundMusicOn());
    EXPECT_TRUE(Shown(home->objSoundOff));
    home->_btnSound->Click();
    EXPECT_TRUE(ui::soundsettings::IsMusicOn());
    EXPECT_TRUE(ui::soundsettings::IsBackgroundMusicOn());
    EXPECT_FALSE(Shown(home->objSoundOff));
}

// The sound output is open before the session's sound manager is made.
struct WithSound {
    testsupport::SoundOutput output;
};
// Bases are built in the order listed, so WithSound must stand first. They are destroyed in
// reverse, which keeps the output open until the fixture is gone.
class LoopsFlowTest : public WithSound, public FlowTest {};

TEST_F(LoopsFlowTest, TheBeesHumStopsWhenThePlayerLeavesTheLevelForAnyMenu) {
    ASSERT_TRUE(output.open);
    engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/assets/Resources"});
    engine::AudioSource* hum = SoundManager::Instance()->Player("beeIdle");
    hum->clip = testsupport::SoundOutput::Tone();
    const int beeLevel = 5;
    struct Leave {
        const char* to;
        std::function<void()> press;
    } leaves[] = {{"home", [this] { menu->wiring.home->Click(); }},
                  {"the level list", [this] { menu->wiring.pause->Click(); }}};
    for (const Leave& leave : leaves) {
        game->OnPlayGame(beeLevel);
        UntilLoaded();
        // Without this check the one after leaving would also pass for a hum that had not started.
        ASSERT_TRUE(hum->IsPlaying()) << "a bee level hums";
        leave.press();
        Frame();
        EXPECT_FALSE(hum->IsPlaying()) << leave.to;
    }
}

TEST_F(FlowTest, TheBackKeyClosesPanelsThenLeavesScreensInOrder) {
    game->OnPlayGame(1);
    UntilPlaying();
    // The exit panel opens first and the settings after it, so the back key has to take them in
    // reverse.
    menu->OnExitShow();
    menu->OnSetting();
    PressBack();
    EXPECT_FALSE(menu->IsSetting());
    EXPECT_TRUE(Shown(menu->_objExit)) << "one press closes one panel";
    PressBack();
    EXPECT_FALSE(Shown(menu->_objExit));
    PressBack();
    EXPECT_TRUE(Shown(menu->_objExit)) << "with nothing open the back key asks whether to quit";

    // The exit panel is still open at this point. This case opened neither the episodes nor home,
    // yet back leads from the level list through both.
    game->OpenEpisode(0);
    PressBack();
    EXPECT_EQ(Current(), MenuEpisode::Instance()) << "one press leaves one screen";
    PressBack();
    EXPECT_EQ(Current(), MenuHome::Instance());
}

}  // namespace
