/*
 * Sets the drawn size of a platform or wall, runs a frame and checks that the collider, mask, fill
 * and corner pieces have followed it. The sprite's size is the only input; everything else is
 * derived from it during the frame, so each check needs a Tick after the change. The last two
 * tests leave size aside and check that a platform swings only when it has been given a movement
 * and the level is being played.
 */
#include <gtest/gtest.h>

#include "LoaderFixture.h"
#include "core/GameController.h"
#include "engine/physics/BoxCollider2D.h"
#include "items/ItemKinds.h"
#include "items/platform/PlatformScale.h"
#include "items/platform/PlatformTexture.h"

using namespace core;
using namespace items;
using namespace leveldata;

namespace {
class PlatformTest : public LoaderTest {
protected:
    PlatformTest() {
        platform = scene.Instantiate(items::templates::PlatformRect());
        sprite = platform->GetComponent<engine::SpriteRenderer>();
        scale = platform->GetComponent<PlatformScale>();
    }
    // Gives the local position or the local scale of the first piece with this shape. If there is
    // none it returns (-99, -99), which matches no expected value, so a missing piece fails the
    // comparison.
    engine::Vec2 PieceAt(PlatformTexture::Shape shape, bool position) const {
        for (PlatformTexture* piece : platform->GetComponentsInChildren<PlatformTexture>())
            if (piece->shape == shape)
                return position ? piece->transform().localPosition : piece->transform().localScale;
        return {-99, -99};
    }

    engine::GameObject* platform = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    PlatformScale* scale = nullptr;
};
}  // namespace

TEST_F(PlatformTest, ColliderMaskAndPiecesFollowTheDrawnSize) {
    sprite->size = {4, 1};
    Tick();
    auto* box = platform->GetComponent<engine::BoxCollider2D>();
    // At 4 by 1 the box is half a unit smaller each way, 3.5 by 0.5. The corner pieces sit on its
    // corners, at half of that: 1.75 and 0.25.
    EXPECT_EQ(box->Size(), engine::Vec2(3.5f, 0.5f));
    EXPECT_TRUE(box->Enabled());
    // The mask is three quarters of the drawn size: 0.75 * 4 = 3 and 0.75 * 1 = 0.75.
    EXPECT_EQ(scale->maskTranfrom->transform().localScale, engine::Vec2(3, 0.75f));
    EXPECT_EQ(scale->platformFill->size, engine::Vec2(4, 1));
    EXPECT_EQ(PieceAt(PlatformTexture::Shape::CircleTopRight, true), engine::Vec2(1.75f, 0.25f));
    EXPECT_EQ(PieceAt(PlatformTexture::Shape::CircleBottomLeft, true), engine::Vec2(-1.75f, -0.25f));
    // Each square spans the full size one way and the box the other, at twice the length: 2 * 4 by
    // 2 * 0.5 here, and 2 * 3.5 by 2 * 1 for the upright one.
    EXPECT_EQ(PieceAt(PlatformTexture::Shape::SquareHorizontal, false), engine::Vec2(8, 1));
    EXPECT_EQ(PieceAt(PlatformTexture::Shape::SquareVerticle, false), engine::Vec2(7, 2));
}

TEST_F(PlatformTest, WhileStillSmallThePiecesWaitAndTheColliderKeepsTheOutline) {
    sprite->size = {0.4f, 1};
    Tick();
    EXPECT_EQ(PieceAt(PlatformTexture::Shape::CircleTopRight, true), engine::Vec2(0, 0));
    auto* box = platform->GetComponent<engine::BoxCollider2D>();
    EXPECT_TRUE(box->Enabled());
    // The edge radius widens the box on both sides, so box plus twice the radius is the outline
    // that collides.
    EXPECT_NEAR(box->Size().x + 2 * box->EdgeRadius(), 0.4f, 1e-5f);
    EXPECT_NEAR(box->Size().y + 2 * box->EdgeRadius(), 1, 1e-5f);
    EXPECT_EQ(scale->maskTranfrom->transform().localScale, engine::Vec2(0.3f, 0.75f));

    sprite->size = {0.005f, 1};  // just created: nothing to collide with yet
    Tick();
    EXPECT_FALSE(box->Enabled());
}

TEST_F(PlatformTest, AThinPlatformStillCarriesWhatStandsOnIt) {
    // Taking the usual half unit off a height of 0.4 would give -0.1, so a thin platform needs a
    // smaller edge radius to keep a valid box.
    sprite->size = {4, 0.4f};
    Tick();
    auto* box = platform->GetComponent<engine::BoxCollider2D>();
    ASSERT_TRUE(box->Enabled());
    EXPECT_NEAR(box->Size().y + 2 * box->EdgeRadius(), 0.4f, 1e-5f);
    EXPECT_NEAR(box->Size().x + 2 * box->EdgeRadius(), 4, 1e-5f);
}

// A wall keeps its collider in step through its corner pieces alone: at any size, thin ones
// and half-unit ones included, the rounded box covers exactly the drawn crate.
TEST_F(PlatformTest, AWallOfAnySizeCollidesWithItsWholeDrawnSize) {
    // Covers both sides above half a unit, one side exactly on it, one below and both below.
    for (engine::Vec2 size :
         {engine::Vec2{0.8f, 1.2f}, engine::Vec2{0.5f, 2}, engine::Vec2{2, 0.3f}, engine::Vec2{0.2f, 0.2f}}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        engine::GameObject* wall = scene.Instantiate(items::templates::ObstacleRect());
        wall->GetComponent<engine::SpriteRenderer>()->size = size;
        Tick();
        auto* box = wall->GetComponent<engine::BoxCollider2D>();
        ASSERT_TRUE(box->Enabled());
        EXPECT_NEAR(box->Size().x + 2 * box->EdgeRadius(), size.x, 1e-5f);
        EXPECT_NEAR(box->Size().y + 2 * box->EdgeRadius(), size.y, 1e-5f);
        EXPECT_NEAR(box->Bounds().width, size.x, 0.05f);
    }
}

TEST_F(PlatformTest, MovesBackAndForthOnlyOnceTheLevelPlays) {
    auto* game = AddPlayController();
    PlatformData record;
    record.timeMoving = 2;
    record.speed = {3, 0};
    scale->SetData(record);
    sprite->size = {2, 1};
    // Sixty frames with the movement set but the level not playing: nothing may move.
    Tick(60);
    EXPECT_EQ(platform->transform().localPosition.x, 0);

    game->SetGameStatus(GameController::STATUS_PLAYING);
    // One frame on its own lets the change of status take hold before the swing is measured.
    Tick();
    Tick(120);
    // After 120 frames x is 3, the whole of speed.x, and after 120 more it is 0 again, so the
    // speed gives the far end of the swing. The tolerance allows for a frame more or less.
    EXPECT_NEAR(platform->transform().localPosition.x, 3, 0.06f);
    Tick(120);
    EXPECT_NEAR(platform->transform().localPosition.x, 0, 0.06f);
}

TEST_F(PlatformTest, WithoutSpeedOrSwingItStands) {
    auto* game = AddPlayController();
    sprite->size = {2, 1};
    game->SetGameStatus(GameController::STATUS_PLAYING);
    Tick(90);
    EXPECT_EQ(platform->transform().localPosition, engine::Vec2(0, 0));
    EXPECT_EQ(platform->transform().localRotation, 0);
}
