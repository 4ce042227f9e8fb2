// Locks and stars as the episode cards and level buttons show them, and that what a button
// shows is what it starts.
#include "ScreensFixture.h"
#include "engine/ui/UICanvas.h"
#include "locale_audio/Localization.h"
#include "ui/LevelMap.h"
#include "ui/UiKit.h"

using namespace locale_audio;
using namespace progress;
using namespace ui;

namespace {

class LocksTest : public ScreensFixture {
protected:
    // Level number `level` won with `stars`, as the record keeps it.
    static void Won(int level, int stars) {
        GameDataController::gameData.listEpisodes[level / 20].listLevelItemData[level % 20].stars = stars;
    }
    // `total` stars spread over the first levels, three a level.
    static void TotalStars(int total) {
        for (int level = 1; total > 0; ++level, total -= 3) Won(level, std::min(total, 3));
    }
};

TEST_F(LocksTest, EpisodeCardsOpenByTotalStarsAndOnlyWhilePlayable) {
    struct Case {
        int totalStars;
        std::vector<bool> open;  // cards 0 to 5
    } cases[] = {{0, {true, false, false, false, false, false}},
                 {40, {true, true, false, false, false, false}},
                 {300, {true, true, true, true, true, false}}};
    for (const Case& c : cases) {
        GameDataController::gameData = {};
        GameDataController::LoadData();  // a fresh record
        TotalStars(c.totalStars);
        game->OnEpisode();
        const auto& cards = MenuEpisode::Instance()->Cards();
        for (int pos = 0; pos < static_cast<int>(c.open.size()); ++pos) {
            EXPECT_EQ(cards[pos]->IsOpen(), c.open[pos]) << c.totalStars << " stars, card " << pos;
            EXPECT_EQ(Shown(cards[pos]->objLock), !c.open[pos]) << c.totalStars << " stars, card " << pos;
        }
    }
    // The playable episodes and one card for what is to come, which never opens.
    const auto& cards = MenuEpisode::Instance()->Cards();
    ASSERT_EQ(cards.size(), size_t(ui::levelmap::PlayableEpisodes() + 1));
    EXPECT_EQ(cards.back()->lbName->text, Localization::GetTextWithID("UI_COMING_SOON"));
    cards.back()->btnPlay->Click();
    EXPECT_EQ(Current(), MenuEpisode::Instance());
    // Scrolled to its end, the last card stands clear above the banner's strip.
    engine::ScrollView& list = *MenuEpisode::Instance()->scroll;
    list.SetOffset(list.MaxOffset());
    engine::UICanvas& canvas = *engine::UICanvas::Of(*list.gameObject());
    const engine::Rect last = *canvas.ScreenRectOf(*cards.back()->gameObject());
    EXPECT_LE(last.y + last.height, canvas.CanvasToScreen({0, ui::kBannerStrip}).y + 0.5f);
}

TEST_F(LocksTest, LevelButtonsShowTheirLevelsLocksAndBestStars) {
    Won(1, 3);
    Won(2, 2);
    Won(3, 0);  // open, not yet won
    game->OpenEpisode(0);
    const auto& buttons = MenuLevelSelection::Instance()->Buttons();
    struct Case {
        int index, level, stars;
    } cases[] = {{0, 1, 3}, {1, 2, 2}, {2, 3, 0}, {3, 4, -1}, {19, 20, -1}};
    for (const Case& c : cases) {
        const LevelButton& b = *buttons[c.index];
        EXPECT_EQ(b.Level(), c.level);
        EXPECT_EQ(b.lbName->text, std::to_string(c.level));
        EXPECT_EQ(Shown(b.objLock), c.stars < 0) << "level " << c.level;
        EXPECT_EQ(b._btnPickMe->interactable, c.stars >= 0) << "level " << c.level;
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(b.stars[s]->color == ui::palette::kStarOn, s < c.stars) << "level " << c.level << " star " << s;
    }
    // The button labelled 2 starts level 2, and its win lands on the stars it shows.
    buttons[1]->_btnPickMe->Click();
    UntilPlaying();
    EXPECT_EQ(GameDataController::CurrentLevelID(), 2);
    EXPECT_TRUE(GameDataController::SetCompleteLevel(3));
    EXPECT_EQ(ui::levelmap::LevelStars(2), 3);

    // Episode 2's list shows levels 21 to 40.
    game->OpenEpisode(1);
    EXPECT_EQ(buttons[0]->Level(), 21);
    EXPECT_EQ(buttons[19]->Level(), 40);
}

}  // namespace
