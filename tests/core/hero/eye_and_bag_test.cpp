// The pupils that follow the bag, and the bag's bubble on water levels.
#include "HeroFixture.h"
#include "core/NubboEye.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/bag/BagSnap.h"

using namespace core;
using namespace items;
using namespace locale_audio;

// Each case builds a fresh scene with a hero, a bag and one pupil, and reads the pupil's height in
// the hero's own space.
TEST(NubboEyeTest, LooksDownAtALowBagAndDriftsBackFromAHighOne) {
    struct Case {
        float bagAbove;  // the bag's height over the hero's
        float startY, seconds, y;
    };
    const Case cases[] = {
        {5.5f, 0.1f, 1 / 60.f, 0.1f - 0.5f / 60},  // drifting at half a unit a second
        {5.5f, 0.1f, 0.25f, 0},                    // and there it stays
        {-2.5f, 0, 1 / 60.f, -0.1f},               // -1.75 held at the bottom
        {2.25f, 0, 1 / 60.f, 0.15f},               // at the top
        {3, 0, 1 / 60.f, 0.1f},                    // past it: snaps back a little
    };
    // The second case runs 15 frames: at half a unit a second the drift could cover 0.125, more
    // than the 0.1 there is, so it must stop at 0 and not overshoot.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bag " << c.bagAbove << " above, after " << c.seconds << " s");
        engine::Scene scene;
        engine::GameObject* hero = scene.CreateObject("Stickman");
        hero->transform().localPosition = {0.3f, -3};
        engine::GameObject* bag = scene.CreateObject("Bag");
        // The hero stands at -3, not 0, so an eye that used the bag's world height instead of the
        // difference would fail.
        bag->transform().localPosition = {2, -3 + c.bagAbove};
        auto* eye = scene.CreateObject("EyeFront", &hero->transform())->AddComponent<NubboEye>();
        eye->transform().localPosition = {0.08f, c.startY};
        // Both references are set by hand, as no play controller exists here to supply them.
        eye->nubbo = hero;
        eye->bag = bag;
        for (int i = 0, n = static_cast<int>(std::lround(c.seconds * 60)); i < n; ++i) scene.Tick(1 / 60.f);
        EXPECT_NEAR(eye->transform().localPosition.y, c.y, 1e-4f);
        // The bag is well to the right of the hero, yet the pupil moves up and down only; x must
        // come through untouched, hence the exact comparison.
        EXPECT_EQ(eye->transform().localPosition.x, 0.08f);
    }
}

class BagTest : public HeroFixture {
protected:
    // These look the bag up through the loader on each call, so they speak of the level last
    // played and not of a bag kept from an earlier one.
    BagSnap* Snap() const { return loader->_LevelNubboBag->GetComponent<BagSnap>(); }
    engine::Rigidbody2D* Body() const { return loader->_LevelNubboBag->GetComponent<engine::Rigidbody2D>(); }
    float Radius() const { return loader->_LevelNubboBag->GetComponent<engine::CircleCollider2D>()->Radius(); }
};

// Here the references come from the session itself: every eye must hold the level's bag and the
// object that carries the hero's controller.
TEST_F(BagTest, TheEyesFindTheBagThroughThePlayController) {
    Play(2);
    Frame();
    for (NubboEye* eye : loader->_LevelNubbo->GetComponentsInChildren<NubboEye>()) {
        EXPECT_EQ(eye->bag, loader->_LevelNubboBag);
        EXPECT_EQ(eye->nubbo.Get(), Hero()->gameObject());
    }
}

TEST_F(BagTest, UnderWaterItFloatsInItsBubbleUntilASpikePopsIt) {
    Play(10);
    EXPECT_TRUE(Snap()->isWaterLevel);
    EXPECT_TRUE(Snap()->ball->ActiveSelf());
    EXPECT_FLOAT_EQ(Radius(), BagSnap::BUBBLE_RADIUS);
    EXPECT_EQ(Body()->GravityScale(), 0) << "it hovers until the first shape is placed";
    Seconds(1);  // the first drawing waits a second after start-up
    DrawSquare({-2.8f, -3.5f}, 0.4f);
    // Leaves up to 60 frames for the placed shape to set the bag free.
    for (int i = 0; i < 60 && Body()->GravityScale() == 0; ++i) Frame();
    // A negative gravity scale makes the bag rise.
    EXPECT_LT(Body()->GravityScale(), 0);

    engine::GameObject* spike = Thing("Spike(Clone)", "Spike");
    auto* area = spike->AddComponent<engine::BoxCollider2D>();
    area->SetSize({0.6f, 0.2f});
    // As a trigger the spike reports the touch without pushing the bag, so what changes afterwards
    // comes from the popping and not from a knock.
    area->SetIsTrigger(true);
    ASSERT_TRUE(testsupport::DropOnto(*spike, *Snap()->_collider, [this] { Frame(); }));
    EXPECT_FALSE(Snap()->ball->ActiveSelf());
    EXPECT_FLOAT_EQ(Radius(), BagSnap::BAG_RADIUS);
    EXPECT_EQ(Body()->GravityScale(), 1);

    // A level without water, played after the water level, must start with the bag out of its
    // bubble, at its plain radius and normal weight.
    Play(2);
    EXPECT_FALSE(Snap()->ball->ActiveSelf());
    EXPECT_FLOAT_EQ(Radius(), BagSnap::BAG_RADIUS);
    EXPECT_EQ(Body()->GravityScale(), 1);
}

// The same flight is played twice, and only the flag differs: with it the level is lost, without
// it the bag may drift off and nothing is lost.
TEST_F(BagTest, AWaitedBagThatFloatsAwayLosesTheLevel) {
    for (bool waited : {true, false}) {
        SCOPED_TRACE(waited ? "waited for" : "not waited for");
        Play(10);
        // Set after Play, so that it lands on the bag of the level just loaded.
        Snap()->isWaitForBag = waited;
        // The log runs on through both rounds, so the second is judged by the lines it adds and
        // not by the total, which already holds the first round's line.
        const int lines = LinesContaining("[Zentrik]Lose water level: Ball fly away");
        Seconds(1);
        DrawSquare({-2.8f, -3.5f}, 0.4f);  // the bubble floats once a shape is placed
        // Stops early when the level is lost; in the round that does not wait for the bag, the
        // full four seconds pass unless something else ends the level.
        UntilEnded(4);
        EXPECT_EQ(Lost(), waited);
        EXPECT_EQ(LinesContaining("[Zentrik]Lose water level: Ball fly away") - lines, waited ? 1 : 0);
        if (waited) {
            EXPECT_GT(loader->_LevelNubboBag->transform().Position().y, BagSnap::FLY_AWAY_HEIGHT);
        }
    }
}
