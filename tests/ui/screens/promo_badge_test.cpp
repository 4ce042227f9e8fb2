// The cross-promotion badge goes with the screens and panels that have a place for it, shows
// the promoted app's sheet frame by frame, stays off the level in play, hides while there is
// nothing to promote, and a tap reaches the promotion.
#include <SDL2/SDL_image.h>

#include "ScreensFixture.h"
#include "engine/storage/DataFolder.h"
#include "services/CrossPromo.h"
#include "services/RecordFiles.h"
#include "ui/PromoBadge.h"

using namespace services;
using namespace ui;

namespace {

class PromoBadgeTest : public ScreensFixture {
protected:
    PromoBadgeTest() { services::RecordFiles::Use(&folder); }
    ~PromoBadgeTest() override { services::RecordFiles::Use(nullptr); }

    // A promotion whose kept sheet has two frames side by side, as at a start after a fetch.
    services::CrossPromo& Promotion() {
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 512, 256, 32, SDL_PIXELFORMAT_RGBA32);
        const auto file = dir / "sheet.png";
        IMG_SavePNG(surface, file.c_str());
        SDL_FreeSurface(surface);
        std::ifstream in(file, std::ios::binary);
        services::RecordFiles::SaveBytes("CrossPromoData/data.bin",
                                         std::string(std::istreambuf_iterator<char>(in), {}));
        auto* promo = scene.CreateObject("CrossPromo")->AddComponent<services::CrossPromo>();
        promo->PreloadingImage();
        return *promo;
    }
    // The panel or screen the badge is shown on, by the name of its anchor's parent.
    std::string ShownOn() const {
        ui::PromoBadge* badge = ui::PromoBadge::Instance();
        ui::PromoAnchor* anchor = badge ? badge->Anchor() : nullptr;
        return anchor && badge->gameObject()->ActiveInHierarchy() ? anchor->transform().Parent()->gameObject()->Name()
                                                                  : "";
    }

    engine::DataFolder folder{dir / "data"};
};

TEST_F(PromoBadgeTest, NothingToPromoteShowsNoBadge) {
    game->OnHome();
    Frame();
    EXPECT_EQ(ShownOn(), "");
}

TEST_F(PromoBadgeTest, TheBadgeGoesWithTheScreensThatHaveAPlaceForIt) {
    services::CrossPromo& promo = Promotion();
    ASSERT_TRUE(promo.IsCrossPromoReady());
    game->OnHome();
    Frame();
    EXPECT_EQ(ShownOn(), "guiMain");
    ui::PromoBadge& badge = *ui::PromoBadge::Instance();
    EXPECT_TRUE(badge.icon->texture == promo.Sheet());
    const float firstFrame = badge.icon->uvRect.x;
    Seconds(1 / ui::PromoBadge::FRAMES_PER_SECOND);
    EXPECT_NE(badge.icon->uvRect.x, firstFrame) << "the icon plays its frames";
    EXPECT_FLOAT_EQ(badge.icon->uvRect.width, 0.5f);

    game->OnPlayGame(1);
    UntilPlaying();
    EXPECT_EQ(ShownOn(), "") << "the level in play is left clear";
    Decide(false);
    EXPECT_EQ(ShownOn(), "Lose");
    menu->OnExitShow();
    Frame();
    EXPECT_EQ(ShownOn(), "Exit");
    menu->OnExitHide();
    Frame();
    EXPECT_EQ(ShownOn(), "Lose") << "back to the panel still shown";
    badge.GetComponent<engine::Button>()->Click();
    EXPECT_TRUE(Sent("clicked_cross_promo"));
    menu->OnRestart();
    UntilPlaying();
    EXPECT_EQ(ShownOn(), "");
}

}  // namespace
