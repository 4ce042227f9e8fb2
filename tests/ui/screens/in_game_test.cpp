// The in-game screen's rules: the roulette every third level and what its win advances, the
// hint or skip button, the rewarded video's two answers, the progress dots and the rating popup.
#include "ScreensFixture.h"
#include "engine/platform/Resources.h"
#include "hints/TutorialController.h"
#include "prefabs/hero/HeroLooks.h"
#include "prefabs/hero/LookPortrait.h"
#include "ui/EndGameProcessBar.h"
#include "ui/LookArt.h"
#include "ui/PopupRate.h"
#include "ui/Roulette.h"

using namespace hints;
using namespace prefabs;
using namespace progress;
using namespace ui;

namespace {

using hints::TutorialController;

// Checks what the in-game screen offers when a level starts, runs and ends. A case first fixes
// what the offer depends on: the number of looks still locked, the level, and how the rewarded
// video answers. It then either tells the screen directly that a level was won, which skips the
// play, or runs a level through the game controller where loading and the real order of events
// matter. The results are read from the panels, the buttons and the current level.
class InGameTest : public ScreensFixture {
protected:
    // A level `level` just won, as the end of the level tells the screen.
    void WinLevel(int level) {
        // The level must be current before the screen hears of the win, since OnWin decides on the
        // roulette from it and may advance it.
        GameDataController::OnPlayGame(level);
        menu->onEnter();
        menu->OnWin(3);
    }
    // A mediation whose video answers as told.
    void VideoReady(bool ready, bool pays = true) {
        ui::ads::Mediation mediation;
        // The answers are captured by value, so a mediation keeps them until the next VideoReady
        // call replaces it.
        mediation.isRewardedVideoReady = [ready] { return ready; };
        mediation.showRewardedVideo = [this, pays](std::function<void()> rewarded, std::function<void()> closed) {
            ++videosShown;
            closed();
            if (pays) rewarded();  // after the close, as some networks do
        };
        ui::ads::Use(mediation);
    }
    int videosShown = 0;
};

TEST_F(InGameTest, TheRouletteComesOnEveryThirdWonLevelWhileLooksAreLocked) {
    struct Case {
        // lookedLocked is the number of looks left to win and levelAfter the current level after
        // the win. Level 3 with 5 locked moves to 4; level 9 with none locked stays at 9, as there
        // is nothing to win.
        int level, lookedLocked;
        bool gacha;
        int levelAfter;
    } cases[] = {{3, 5, true, 4}, {6, 1, true, 7}, {4, 5, false, 4}, {9, 0, false, 9}};
    for (const Case& c : cases) {
        UnlockAllLooksBut(c.lookedLocked);
        WinLevel(c.level);
        EXPECT_EQ(menu->isGacha, c.gacha) << "level " << c.level;
        // The progress display needs just one locked look, not a third level: it shows at level 4,
        // where no roulette comes.
        EXPECT_EQ(Shown(menu->_objGachaUI), c.lookedLocked > 0) << "level " << c.level;
        EXPECT_EQ(GameDataController::CurrentLevelID(), c.levelAfter) << "level " << c.level;
        menu->OnRestart();
        // Levels 4 and 9 were not advanced, so here this also checks that a restart does not step
        // back to 3 or 8.
        EXPECT_EQ(GameDataController::CurrentLevelID(), c.level) << "a restart undoes the advance";
    }
}

TEST_F(InGameTest, ARouletteWinAdvancesOnceWithItsEpisode) {
    // Levels 39, 40, 99 and 100 to play (copies of a small level).
    engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/levels/far"});
    UnlockAllLooksBut(10);
    // Both are multiples of 3, so the roulette comes, and both are the last entry of their
    // episode: 39 / 20 is 1 but 40 / 20 is 2, and 99 / 20 is 4 but 100 / 20 is 5.
    for (int level : {39, 99}) {
        game->OnPlayGame(level);
        UntilPlaying();
        Decide(true);
        ASSERT_TRUE(menu->isGacha);
        EXPECT_EQ(GameDataController::CurrentLevelID(), level + 1);
        EXPECT_EQ(GameDataController::CurrentEpisodeID(), (level + 1) / 20) << "the episode follows the level";
        // Next with the roulette panel never opened: the advanced level is played, not the one after.
        menu->_btnNext->Click();
        Seconds(0.3);
        EXPECT_EQ(GameDataController::CurrentLevelID(), level + 1);
    }
    // Episode and level agree, so the next win lands on its own entry.
    GameDataController::gameData.listEpisodes[5].listLevelItemData[0].stars = 0;
    // The loop leaves level 100 current. 100 / 20 = 5 and 100 % 20 = 0 name the entry just set to
    // 0, so the 2 read next comes from this call. An episode left at 4 would send it elsewhere.
    EXPECT_TRUE(GameDataController::SetCompleteLevel(2));
    EXPECT_EQ(GameDataController::gameData.listEpisodes[5].listLevelItemData[0].stars, 2);
}

TEST_F(InGameTest, TheRouletteUnlocksAndWearsALookAndTheRatingWaitsForTheNextWin) {
    UnlockAllLooksBut(4);
    WinLevel(3);
    menu->wiring.gacha->Click();
    EXPECT_TRUE(Shown(menu->_objGacha));
    EXPECT_FALSE(Shown(menu->_objButtons));
    const CharacterData worn{GameDataController::CurrentBodyID(), GameDataController::CurrentHatID()};
    EXPECT_TRUE(GameDataController::IsCharacterUnlock(worn));
    // Despite its name the list holds the looks still to win: four before the click, three after.
    // No time has passed, so the look is granted when the panel opens, not when the spin ends.
    EXPECT_EQ(GameDataController::gameData.ListUnlockChar.size(), 3u);
    Seconds(Roulette::SPIN_SECONDS + 0.5);
    EXPECT_FALSE(Shown(menu->_objRate)) << "nothing covers the roulette, during its spin or after";
    menu->OnRestart();

    WinLevel(4);
    EXPECT_TRUE(Shown(menu->_objRate)) << "the next win offers it";
    menu->OnHideRate();
    WinLevel(6);
    menu->wiring.gacha->Click();
    // Repeats what led to the offer at level 4, a roulette followed by a plain win, so the popup
    // stays away because the offer is spent.
    WinLevel(7);
    EXPECT_FALSE(Shown(menu->_objRate)) << "offered once per install";
}

TEST_F(InGameTest, TheRouletteSlotsAndHomeShowTheHeroInItsLooks) {
    // Three looks left, each a different body, two with a hat.
    const std::vector<CharacterData> left{{3, 5}, {7, 0}, {12, 9}};
    // This list holds the looks already owned. Filling it with every body and hat pair except the
    // three in left makes those three the possible prizes.
    GameDataController::gameData.ListCharater.clear();
    for (int body = 0; body < Constant::MAX_BODY; ++body)
        for (int hat = 0; hat < Constant::MAX_HAT; ++hat)
            if (std::ranges::none_of(left, [&](const CharacterData& c) { return c.bodyID == body && c.hatID == hat; }))
                GameDataController::gameData.ListCharater.push_back({body, hat});
    auto wears = [](const UICharactor& slot, const CharacterData& look) {
        auto has = [&](const engine::Texture& texture) {
            return std::ranges::any_of(slot.figure->pieces,
                                       [&](const engine::CollagePiece& p) { return p.texture == texture; });
        };
        const engine::Texture hat = prefabs::hero::HatPicture(look.hatID).texture;
        // A look without a hat, such as {7, 0}, has no hat texture to search for, so the torso
        // alone decides.
        return has(prefabs::hero::TorsoPicture(look.bodyID).texture) && (!hat || has(hat));
    };
    WinLevel(3);
    menu->wiring.gacha->Click();
    menu->OnHideRate();
    Seconds(Roulette::SPIN_SECONDS + 0.2);
    auto* roulette = menu->_objGacha->GetComponent<Roulette>();
    ASSERT_NE(roulette, nullptr);
    const UICharactor& prize = *roulette->slots[1];
    EXPECT_TRUE(wears(prize, roulette->willUnlock)) << "the middle slot stops on the look won";
    EXPECT_TRUE(prize.figure->Enabled());
    EXPECT_FALSE(prize.imgBody->Enabled()) << "no colour card under the picture";
    for (const auto& slot : roulette->slots)
        EXPECT_TRUE(std::ranges::any_of(left, [&](const CharacterData& look) { return wears(*slot, look); }))
            << "every slot shows a look still to win";

    // Home shows the hero in the look just won.
    game->OnHome();
    MenuHome* home = MenuHome::Instance();
    ASSERT_TRUE(home->heroFigure->Enabled());
    EXPECT_FALSE(Shown(home->objHeroDrawing));
    EXPECT_TRUE(std::ranges::any_of(home->heroFigure->pieces, [&](const engine::CollagePiece& p) {
        return p.texture == prefabs::hero::TorsoPicture(roulette->willUnlock.bodyID).texture;
    }));

    // Without the hero's pictures the screens keep the look's colour and sign, and the drawing.
    ui::looks::Use({});
    roulette->slots[0]->SetTheme(7, 0);
    EXPECT_FALSE(roulette->slots[0]->figure->Enabled());
    EXPECT_TRUE(roulette->slots[0]->imgBody->Enabled());
    // Home drew its figure while the pictures were available; drawing again makes it meet the
    // emptied source.
    home->DisplayHero();
    EXPECT_TRUE(Shown(home->objHeroDrawing));
    // The picture source is not part of this fixture's objects, so it is put back for the cases
    // that run later.
    ui::looks::Use(prefabs::hero::LookPortrait);
}

TEST_F(InGameTest, TheRatingThanksAfterOneOrFiveStarsOrTheSecondMiddleRating) {
    // An argument of 1 is refused without spending the offer, or the call with 2 would fail as
    // well.
    EXPECT_FALSE(PopupRate::TakeRateOffer(1));
    EXPECT_TRUE(PopupRate::TakeRateOffer(2));
    EXPECT_FALSE(PopupRate::TakeRateOffer(2));

    std::string opened;
    PopupRate::openUrl = [&](const std::string& url) { opened = url; };
    menu->OnShowRate();
    auto* popup = menu->_objRate->GetComponent<PopupRate>();
    struct Case {
        // Taps are star indexes from 0, so 0 is one star and 4 is five stars.
        std::vector<int> taps;
        bool thanks;
    } cases[] = {{{0}, true}, {{4}, true}, {{2}, false}, {{2, 1}, true}};
    for (const Case& c : cases) {
        // Starts the count of middle ratings afresh; otherwise the tap from the third case would
        // carry over into the fourth.
        popup->OnEnable();
        for (int tap : c.taps) popup->OnRateStart(tap);
        EXPECT_EQ(popup->ShowsThankYou(), c.thanks) << "first tap " << c.taps.front();
    }
    EXPECT_EQ(opened, PopupRate::STORE_PAGE);
    // The handler refers to the local string opened, so it must not stay installed after this test
    // returns.
    PopupRate::openUrl = nullptr;
}

TEST_F(InGameTest, TheProgressDotsCountTowardTheNextRoulette) {
    UnlockAllLooksBut(5);
    auto* bar = menu->_objGachaUI->GetComponent<EndGameProcessBar>();
    // The step is (level - 1) % 3. Winning level 9 already makes level 10 current, yet the bar
    // must show step 2, not the 0 that 10 would give.
    for (auto [level, step] : {std::pair{7, 0}, {8, 1}, {9, 2}}) {
        WinLevel(level);
        bar->Refresh();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(bar->listDots[i]->ActiveSelf(), i == step) << "level " << level;
            EXPECT_EQ(bar->listImage[i]->color == bar->activeColor, i < step) << "level " << level;
        }
        menu->OnRestart();
    }
}

TEST_F(InGameTest, HintShowsWithAVideoAndAHintFileOtherwiseSkip) {
    engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/hints",
                                 std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/levels/play"});
    struct Case {
        bool video;
        int level;  // 1 has a hint file, 5 none, 11 plays its hint by itself
        bool hint, skip;
    } cases[] = {{true, 1, true, false}, {true, 5, false, true}, {true, 11, false, true}, {false, 1, false, false}};
    for (const Case& c : cases) {
        VideoReady(c.video);
        GameDataController::OnPlayGame(c.level);
        menu->OnGameStart();
        EXPECT_EQ(Shown(menu->_btnHint), c.hint) << "level " << c.level << " video " << c.video;
        EXPECT_EQ(Shown(menu->_btnSkip), c.skip) << "level " << c.level << " video " << c.video;
    }
}

// At a cold start the first video is often still loading when the level begins.
TEST_F(InGameTest, AVideoReadyAfterTheStartIsOfferedWhileTheLevelIsPlayed) {
    engine::Resources::SetRoots({std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/hints",
                                 std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/levels/play"});
    VideoReady(false);
    game->OnPlayGame(1);
    UntilPlaying();
    EXPECT_FALSE(Shown(menu->_btnHint));
    VideoReady(true);
    // No level starts here: the screen itself looks at the video again while the level runs.
    Frame();
    EXPECT_TRUE(Shown(menu->_btnHint));
    EXPECT_FALSE(Shown(menu->_btnSkip));

    // Taken away before the restart so that the button begins hidden; a button left over from
    // before would spoil the last check.
    VideoReady(false);
    menu->OnRestart();
    UntilPlaying();
    Decide(false);
    VideoReady(true);
    Frame();
    EXPECT_FALSE(Shown(menu->_btnHint)) << "not once the level has ended";
}

TEST_F(InGameTest, AVideoClosedWithoutItsRewardFreesHintAndSkip) {
    game->OnPlayGame(1);
    UntilPlaying();
    VideoReady(true, false);
    menu->wiring.skip->Click();
    menu->wiring.skip->Click();  // ignored while the video is under way
    // A close alone does not free the buttons at once, because the reward may still follow. The
    // screen waits LATE_REWARD_SECONDS for it.
    Seconds(MenuInGame::LATE_REWARD_SECONDS + 0.3);
    EXPECT_EQ(videosShown, 1);
    EXPECT_FALSE(menu->isWaitRewaredReturn);
    EXPECT_EQ(GameDataController::CurrentLevelID(), 1) << "no reward, no skip";

    VideoReady(true, true);
    menu->wiring.skip->Click();
    Seconds(0.3);
    EXPECT_EQ(videosShown, 2);
    EXPECT_EQ(GameDataController::CurrentLevelID(), 2) << "a paid skip moves on";
    // Entry 1 of episode 0 is level 1, the one skipped: 1 / 20 = 0 and 1 % 20 = 1.
    EXPECT_EQ(GameDataController::gameData.listEpisodes[0].listLevelItemData[1].stars, -1) << "and records nothing";
}

}  // namespace
