// The particle camera: the size of its texture, one effect made at a time, and its effects
// kept to the camera that films them.
#include "ScreensFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldRenderer.h"
#include "ui/BillBoardCamera.h"

using namespace ui;

namespace {

// Drives the particle camera that the session owns. The texture size is a plain function of the
// screen width; the effects follow from calls plus elapsed time, first asked for directly and then
// by a won level. The effect cases read the current index first and count on from it modulo the
// list size, so they do not depend on which effect was made last.
class BillBoardTest : public ScreensFixture {};

TEST(BillBoardTexture, WiderScreensThan650PixelsGetTheBigTexture) {
    struct Case {
        float width;
        int side;
    };
    for (const Case c : {Case{720, 512}, Case{640, 256}, Case{651, 512}, Case{650, 256}, Case{1080, 512}})
        EXPECT_EQ(BillBoardCamera::TextureSide(c.width), c.side) << c.width;
}

TEST_F(BillBoardTest, TwoCallsInARowStartOneSequence) {
    BillBoardCamera* billboard = session->billboards;
    ASSERT_NE(billboard, nullptr);
    // May be negative while no effect has been made; from -1, (before + 1) % size gives 0, the
    // first entry.
    const int before = billboard->curEffectIndex;
    int done = 0;
    EXPECT_TRUE(billboard->RandomNewBillboardScreen([&] { ++done; }));
    EXPECT_FALSE(billboard->RandomNewBillboardScreen([&] { ++done; })) << "the first is still making its effect";
    Seconds(0.1);
    // The refused call's callback is dropped, not queued, or the count would reach 2.
    EXPECT_EQ(done, 1);
    const int size = static_cast<int>(billboard->effects.size());
    EXPECT_EQ(billboard->curEffectIndex, (before + 1) % size);
    ASSERT_TRUE(billboard->currentEffect);
    EXPECT_EQ(billboard->currentEffect->transform().Parent(), &billboard->effectParent->transform());
    for (auto* renderer : billboard->currentEffect->GetComponentsInChildren<engine::WorldRenderer>(true)) {
        EXPECT_EQ(renderer->layer, BillBoardCamera::LAYER);
        EXPECT_FALSE(renderer->OnLayerOf(*engine::Camera::Main())) << "the main camera never shows the effects";
    }

    // Once done, the next call moves on and the old effect goes.
    engine::Ref<engine::GameObject> old = billboard->currentEffect;
    EXPECT_TRUE(billboard->RandomNewBillboardScreen());
    Seconds(0.1);
    EXPECT_FALSE(old);
    EXPECT_EQ(billboard->curEffectIndex, (before + 2) % size);
    // Round the list and back to the first.
    for (int i = 2; i < size; ++i) {
        EXPECT_TRUE(billboard->RandomNewBillboardScreen());
        Seconds(0.1);
    }
    // By now size calls have succeeded: two above and size - 2 in the loop. From a real index that
    // is one full round back to it; from -1 it ends on the last entry.
    EXPECT_EQ(billboard->curEffectIndex, before < 0 ? size - 1 : before);
    EXPECT_EQ(log.ErrorsContaining("BillBoardCamera"), 0);
}

TEST_F(BillBoardTest, TheWinPanelShowsAFreshEffectAndRemovesItWhenClosed) {
    BillBoardCamera* billboard = session->billboards;
    game->OnPlayGame(1);
    UntilPlaying();
    EXPECT_FALSE(billboard->currentEffect) << "nothing moves while no billboard is in view";
    const int before = billboard->curEffectIndex;
    Decide(true);
    ASSERT_TRUE(Shown(menu->_objWin));
    EXPECT_TRUE(billboard->currentEffect);
    EXPECT_EQ(billboard->curEffectIndex, (before + 1) % static_cast<int>(billboard->effects.size()));
    menu->OnNext();
    Seconds(0.5);
    EXPECT_FALSE(billboard->currentEffect);
}

}  // namespace
