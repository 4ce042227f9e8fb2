// The level items in play: fixture levels built by the loader, shapes drawn with the finger.
#include "ItemsFixture.h"
#include "core/StickmanController.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/bag/BagSnap.h"
#include "items/balloon/GameItemBalloon.h"
#include "items/bee/GameItemBee.h"
#include "items/dynamite/GameItemDynamite.h"
#include "items/nail/GameItemNail.h"
#include "items/obstacle/GameItemStickObject.h"
#include "items/rocket/GameItemRocket.h"
#include "items/teleport/TeleportObject.h"
#include "progress/GameDataController.h"

using namespace core;
using namespace drawing;
using namespace items;
using namespace progress;

// Plays whole fixture levels frame by frame and checks the items through the live objects the
// loader holds. A test loads a numbered level, draws with an injected finger, then waits either a
// fixed time or in a loop that stops at a frame limit, so a missing event fails an assert and does
// not hang the run. Some strokes are placed out of the way on purpose, since several items hold
// still until the first shape exists. Positions written here repeat the layout of the fixture
// levels, so the two have to change together.
class ItemsPlay : public ItemsFixture {};

TEST_F(ItemsPlay, ABalloonPoppedByAnObstacleStopsEveryMotion) {
    Play(12);
    // Level 12 must hold at least three of these platforms, and the third is the one whose motion
    // is measured; reordering the fixture would measure another.
    engine::GameObject* platform = loader->Objects("platform_rect")[2].Get();
    ASSERT_NE(First("Balloon"), nullptr);
    DrawSquare({2.9f, 1.5f}, 0.4f);  // off the edge: only wakes the boulder
    // The loop also ends when its 240 frames run out, so the assert after it tells a popped
    // balloon from a wait in vain.
    for (int i = 0; i < 240 && First("Balloon"); ++i) Frame();
    ASSERT_EQ(First("Balloon"), nullptr) << "the boulder popped it";
    // Both places are read only after the pop, so motion before it does not count. The platform
    // must then keep its exact place, while the hero may shift by 0.02.
    const float platformAt = platform->transform().localPosition.x;
    const float heroAt = HeroBody()->transform().Position().x;
    Seconds(1);
    EXPECT_FLOAT_EQ(platform->transform().localPosition.x, platformAt);
    EXPECT_NEAR(HeroBody()->transform().Position().x, heroAt, 0.02f);
}

TEST_F(ItemsPlay, DynamiteIgnoresAKinematicBodyAndItsBlastThrowsAShapeAtRest) {
    Play(13);
    // Left and right follow the order of the level's Dynamite list, and the throw direction
    // checked below depends on it.
    auto* left = Find<GameItemDynamite>("Dynamite", 0);
    auto* right = Find<GameItemDynamite>("Dynamite", 1);
    ASSERT_TRUE(left && right);

    // A kinematic body moved into the fuse does nothing.
    engine::GameObject* slider = scene.CreateObject("Slider");
    slider->AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
    slider->AddComponent<engine::BoxCollider2D>()->SetSize({0.3f, 0.3f});
    // It starts one unit above the fuse and is moved in later, so that the test covers a body
    // entering the fuse, not one created inside it.
    slider->transform().SetPosition(right->transform().Position() + engine::Vec2{0, 1});
    Seconds(0.2);
    slider->transform().SetPosition(right->transform().Position());
    Seconds(0.5);
    EXPECT_FALSE(right->isActive);

    // A shape resting between the fuses falls asleep there; the blast of the left one, set off
    // by a falling shape, still throws it, into the right one, which goes off in turn and does
    // not throw it back: a shape is thrown by one blast at most.
    drawing::DrawnShape* shape = DrawSquare({-1.6f, -0.55f}, 0.36f);
    ASSERT_NE(shape, nullptr);
    Seconds(2);
    EXPECT_FALSE(left->isActive) << "the shape rests beside the fuses";
    // Without a sleeping body here, the test would no longer show that a blast also throws a shape
    // the physics has put to rest.
    ASSERT_TRUE(shape->GetComponent<engine::Rigidbody2D>()->IsSleeping());
    const float before = shape->transform().Position().x;
    ASSERT_NE(DrawSquare({-2.4f, 0.6f}, 0.3f), nullptr);
    for (int i = 0; i < 120 && !left->isActive; ++i) Frame();
    ASSERT_TRUE(left->isActive);
    // Long enough for the thrown shape to reach the right fuse and for the half second of the left
    // blast to run out, which the check on its explosion needs.
    Seconds(0.6);
    EXPECT_TRUE(shape->isForce);
    EXPECT_TRUE(right->isActive);
    EXPECT_GT(shape->transform().Position().x - before, 0.15f) << "thrown away from the left blast, not back";

    // The blast shows for half a second, the dynamite goes 5 s on.
    EXPECT_FALSE(left->explode->ActiveSelf());
    // Taken while the dynamite still lives. The reference turns false once the object is
    // destroyed, whereas the plain pointer `left` must not be used after the wait.
    engine::Ref<engine::GameObject> spent = left->gameObject();
    Seconds(5);
    EXPECT_FALSE(spent);
}

TEST_F(ItemsPlay, ARocketAtNinetyDegreesTakesAShapeUpAndStopsPastHeightEight) {
    Play(14);
    auto* rocket = Find<GameItemRocket>("Rocket");
    ASSERT_NE(rocket, nullptr);
    DrawSquare({-1.5f, 1.2f}, 0.5f);
    // The shape has to land and be hinged before the climb is timed.
    for (int i = 0; i < 120 && !rocket->isHinge; ++i) Frame();
    ASSERT_TRUE(rocket->isHinge);
    Seconds(5);
    const float top = rocket->transform().localPosition.y;
    EXPECT_GT(top, 8);
    // The rocket climbs in steps of STEP and stops at the first one past 8, so it can overshoot by
    // one step at most; the extra 1e-3 is for float rounding.
    EXPECT_LE(top, 8 + GameItemRocket::STEP + 1e-3f);
    EXPECT_NEAR(rocket->transform().localPosition.x, -1.5f, 1e-3f);
    // Another second at the same height shows that it has stopped and was not caught in mid-climb.
    Seconds(1);
    EXPECT_FLOAT_EQ(rocket->transform().localPosition.y, top);
}

TEST_F(ItemsPlay, ATeleportMovesTheBagButNotTheHero) {
    Play(15);
    // Read before the stroke, so that being teleported at any later moment would show as a jump.
    const engine::Vec2 hero = HeroBody()->transform().Position();
    DrawSquare({2.9f, 1.5f}, 0.4f);
    Seconds(3);
    ASSERT_TRUE(loader->_LevelNubboBag);
    EXPECT_GT(loader->_LevelNubboBag->transform().Position().x, 1.5f) << "came out over the bag's ledge";
    EXPECT_NEAR(HeroBody()->transform().Position().x, hero.x, 0.1f);
    EXPECT_NEAR(HeroBody()->transform().Position().y, hero.y, 0.1f);
}

TEST_F(ItemsPlay, ATeleportTakesWhatIsStillInsideOnceATransportIsOver) {
    Play(25);  // two boulders fall into one end, the second while the first is on its way
    ASSERT_NE(DrawSquare({2.15f, -3.45f}, 0.3f), nullptr);
    Seconds(4);
    // Both boulders must end up high. If the end ignored what came in during a transport, the
    // second would still lie below.
    for (engine::GameObject* boulder :
         {loader->Objects("obstacle_circle_small")[0].Get(), loader->Objects("obstacle_circle_small")[1].Get()})
        EXPECT_GT(boulder->transform().Position().y, 1) << "came out over the upper ledge";
}

TEST_F(ItemsPlay, AStrokeStillBeingDrawnOverATeleportStaysUntilItIsAShape) {
    Play(15);
    drawing::DrawnShape* stroke = HoldSquare({-2.2f, 0.5f}, 0.5f);  // over an end
    ASSERT_NE(stroke, nullptr);
    Seconds(1);
    EXPECT_TRUE(stroke->gameObject()->ActiveSelf());
    // A stroke's points are placed while its object stays at the origin, so an unmoved stroke has
    // position zero wherever it was drawn.
    EXPECT_EQ(stroke->transform().Position(), engine::Vec2{}) << "the finger is still down: it stays where it is";
    Lift();
    Seconds(1);
    // The start point is carried into the world because the object's own position does not say
    // where the outline lies. The square was drawn between y = 0.25 and 0.75, so a height above 3
    // can only come from the teleport.
    EXPECT_GT(stroke->transform().TransformPoint(stroke->GetStartPoint()).y, 3) << "the placed shape went through";
}

TEST_F(ItemsPlay, AnOutlineWithNoInsideOrOneAroundAForbiddenAreaIsRefused) {
    struct Case {
        int level;
        std::vector<engine::Vec2> outline;
        const char* what;
    };
    std::vector<engine::Vec2> line;  // out and back along one straight line
    // Thirteen points run from x = -1.5 to -0.9, then eleven come back and stop at -1.45, one step
    // short of the start. The outline closes but encloses no area.
    for (int i = 0; i <= 12; ++i) line.push_back({-1.5f + 0.05f * i, 3.5f});
    for (int i = 11; i >= 1; --i) line.push_back({-1.5f + 0.05f * i, 3.5f});
    // The second square is given by its lower left corner: it spans x from -0.7 to 0.7 and y from
    // -0.2 to 1.2.
    for (const Case& c : {Case{6, line, "a straight line"},
                          Case{26, Square({-0.7f, -0.2f}, 1.4f), "a square drawn around the forbidden area"}}) {
        SCOPED_TRACE(c.what);
        // Each case loads its level anew, so a shape left from the first cannot hide in the counts
        // of the second.
        Play(c.level);
        Stroke(c.outline);
        Seconds(1);
        EXPECT_TRUE(draw->DrawObjects().empty()) << "refused and removed";
        EXPECT_EQ(draw->placedShapeCount, 0);
        EXPECT_FALSE(draw->isStartFailing);
        // A hanging boulder has no rigid body yet, so finding none proves that the refused outline
        // did not start the level.
        EXPECT_EQ(First("obstacle_circle_small")->GetComponent<engine::Rigidbody2D>(), nullptr)
            << "the boulder still hangs";
    }
}

TEST_F(ItemsPlay, ANailPinsOnlyTheFirstShape) {
    Play(16);
    auto* nail = Find<GameItemNail>("Nail");
    ASSERT_NE(nail, nullptr);
    // The nail sits in the first shape's top left corner; the second falls past it.
    drawing::DrawnShape* first = DrawSquare({-1.2f, 0.7f}, 0.8f);
    ASSERT_NE(first, nullptr);
    Seconds(0.5);
    ASSERT_TRUE(nail->isHinge);
    auto* pinned = first->GetComponent<engine::Rigidbody2D>();
    EXPECT_EQ(nail->hingeJoint2D->ConnectedBody(), pinned);
    // This one spans x from -1.7 to -1.3, across the first square's left edge at -1.6, so its fall
    // leads right over the nail.
    drawing::DrawnShape* second = DrawSquare({-1.5f, 2.6f}, 0.4f);
    ASSERT_NE(second, nullptr);
    Seconds(2);
    EXPECT_EQ(nail->hingeJoint2D->ConnectedBody(), pinned);
    // From the corner of a 0.8 square to its centre is about 0.57, so a shape hanging from its
    // corner stays within 0.8 of the nail, and one that came loose does not.
    EXPECT_LT(engine::Vec2::Distance(pinned->WorldCenterOfMass(), nail->transform().Position()), 0.8f)
        << "the first shape hangs from the nail";
    EXPECT_LT(second->GetComponent<engine::Rigidbody2D>()->WorldCenterOfMass().y, nail->transform().Position().y - 0.5f)
        << "the second fell past the nail";
}

TEST_F(ItemsPlay, AWallHitByADrawnShapeKeepsHanging) {
    Play(17);
    engine::GameObject* wall = First("obstacle_rect");
    ASSERT_NE(wall, nullptr);
    const engine::Vec2 at = wall->transform().Position();
    DrawSquare({-1.8f, 1.2f}, 0.5f);
    Seconds(2);
    // Both axes are held to 1e-3, so even a slight nudge from the landing shape would fail.
    EXPECT_NEAR(wall->transform().Position().x, at.x, 1e-3f);
    EXPECT_NEAR(wall->transform().Position().y, at.y, 1e-3f);
    EXPECT_FALSE(Ended());
}

TEST_F(ItemsPlay, ABeeHeldByAShapeOnALedgeNeverReachesTheHero) {
    Play(5);
    auto* bee = Find<GameItemBee>("Bee");
    ASSERT_NE(bee, nullptr);
    EXPECT_FALSE(bee->startMoving) << "no shape yet";
    Seconds(1);
    // Still at the height where the level puts it: a second without a shape must not move it.
    EXPECT_FLOAT_EQ(bee->transform().Position().y, 4.5f);
    DrawSquare({0, 0.7f}, 0.6f);
    Seconds(6);
    EXPECT_TRUE(bee->startMoving);
    // `startMoving` stays true once the bee has been let go, while `isMoving` turns false when
    // something holds it; the win below needs the second.
    EXPECT_FALSE(bee->isMoving);
    EXPECT_GT(bee->transform().Position().y, 0.5f) << "held above the ledge";
    EXPECT_TRUE(Won()) << "all came to rest with the bee held";
}

TEST_F(ItemsPlay, ABeeThatReachesTheHeroLeavesABloodMark) {
    Play(4);
    // The list may already hold marks from earlier play, so the test compares with this count and
    // does not expect exactly one.
    const size_t marks = GameDataController::GetListSplatters().size();
    ASSERT_NE(DrawSquare({2.15f, -3.45f}, 0.3f), nullptr);  // far from the bee's way: it only starts it
    for (int i = 0; i < 240 && !Ended(); ++i) Frame();
    ASSERT_TRUE(Lost());
    auto* hero = HeroBody()->GetComponent<StickmanController>();
    EXPECT_EQ(hero->animator->CurrentState(), "blood");
    EXPECT_EQ(GameDataController::GetListSplatters().size(), marks + 1);
}

TEST_F(ItemsPlay, AStrokeStillBeingDrawnAlongAStickIsTakenOnlyOnceItIsAShape) {
    Play(19);
    engine::GameObject* stick = First("obstacle_stick_medium");
    ASSERT_NE(stick, nullptr);
    auto* sticky = stick->GetComponent<GameItemStickObject>();
    // Its lower edge lies in the stick's reach, clear of its solid.
    drawing::DrawnShape* stroke = HoldSquare({-1.2f, 0.35f}, 0.4f);
    ASSERT_NE(stroke, nullptr);
    Seconds(0.5);
    EXPECT_FALSE(sticky->isHinge);
    // Without a hinge the stroke must not hang under the stick either, or it would be dragged
    // along while the finger still draws it.
    EXPECT_NE(stroke->transform().Parent(), &stick->transform());
    Lift();
    for (int i = 0; i < 60 && !sticky->isHinge; ++i) Frame();
    ASSERT_TRUE(sticky->isHinge);
    EXPECT_EQ(stroke->transform().Parent(), &stick->transform());
    // Measured in the stick's own space, where a shape fixed to it keeps its place however far the
    // stick falls or turns.
    const engine::Vec2 held = stick->transform().InverseTransformPoint(stroke->transform().Position());
    Seconds(1.5);
    EXPECT_LT(stick->transform().Position().y, -2) << "the stick fell, with the shape on it";
    const engine::Vec2 now = stick->transform().InverseTransformPoint(stroke->transform().Position());
    EXPECT_NEAR(now.x, held.x, 1e-3f);
    EXPECT_NEAR(now.y, held.y, 1e-3f);
}

TEST_F(ItemsPlay, AWaitedBagABalloonCarriesAboveTheViewLosesADryLevel) {
    Play(27);  // the bag falls onto a balloon that rises with it
    ASSERT_NE(DrawSquare({2.15f, -3.45f}, 0.3f), nullptr);
    for (int i = 0; i < 900 && !Ended(); ++i) Frame();
    ASSERT_TRUE(Lost());
    // Exactly once: a bag that stays above the limit must not report it again on later frames.
    EXPECT_EQ(LinesContaining("the bag flew away"), 1);
    EXPECT_GT(loader->_LevelNubboBag->transform().Position().y, BagSnap::FLY_AWAY_HEIGHT);
}

TEST_F(ItemsPlay, AWalkingHeroCaughtByABalloonIsLiftedFromTheFloorAndWalksNoMore) {
    // Fixture 28: the hero walks right along a floor whose top is at -3.7, into the balloon.
    struct Case {
        const char* where;
        engine::Vec2 balloon;
    };
    // The three grazing heights all come from a balloon that just touches his head at y = -2.225:
    // 0.01 lower is -2.235, 0.04 lower is -2.265 and 0.08 lower is -2.305.
    for (Case c :
         {Case{"at his chest", {0.9f, -2.9f}}, Case{"grazing his head by 0.01", {0.9f, -2.235f}},
          Case{"grazing his head by 0.04", {0.9f, -2.265f}}, Case{"grazing his head by 0.08", {0.9f, -2.305f}}}) {
        SCOPED_TRACE(c.where);
        // Not `Play`, whose extra second would let the hero walk on before the balloon is put in
        // its place.
        PlayUntilLoaded(28);
        auto* balloon = Find<GameItemBalloon>("Balloon");
        ASSERT_NE(balloon, nullptr);
        balloon->transform().SetPosition(c.balloon);
        engine::GameObject* hero = HeroBody();
        const float standing = hero->transform().Position().y;
        // Followed through both loops, because a pull into the floor could last a single frame
        // around the catch and be gone by the end.
        float lowest = standing;
        for (int i = 0; i < 180 && !balloon->carried; ++i) {
            Frame();
            lowest = std::min(lowest, hero->transform().Position().y);
        }
        ASSERT_EQ(balloon->carried.Get(), hero);
        for (int i = 0; i < 90; ++i) {
            Frame();
            lowest = std::min(lowest, hero->transform().Position().y);
            // The catch takes CATCH_SECONDS / kFrame frames to bring him under the string. His
            // place is checked only after that, with two frames to spare.
            if (i > GameItemBalloon::CATCH_SECONDS / kFrame + 2) {
                ASSERT_NEAR(hero->transform().Position().x, balloon->childGroup->transform().Position().x, 0.05f)
                    << "he hangs under the string, his walk stopped";
            }
        }
        EXPECT_GT(lowest, standing - 0.02f) << "never pulled down into the floor he stood on";
        EXPECT_GT(hero->transform().Position().y, standing + 0.3f) << "carried up";
    }
}

TEST_F(ItemsPlay, AWaitingBagUnderWaterHoversUntilTheFirstShapeThenFloatsUp) {
    Play(21);
    engine::GameObject* bag = loader->_LevelNubboBag.Get();
    ASSERT_NE(bag, nullptr);
    const engine::Vec2 at = bag->transform().Position();
    Seconds(4);
    // Four seconds of hovering may bob by 0.05 but not drift; the rise expected later is six times
    // that.
    EXPECT_NEAR(bag->transform().Position().y, at.y, 0.05f) << "no shape yet: the bubble waits";
    EXPECT_FALSE(Ended());
    ASSERT_NE(DrawSquare({-2.6f, -3.2f}, 0.4f), nullptr);
    Seconds(1.5);
    EXPECT_GT(bag->transform().Position().y, at.y + 0.3f) << "it floats up once a shape is placed";
}

class RopePlay : public ItemsFixture {
protected:
    // Null when the level has no rope or the rope has no child named "Ball", so callers assert on
    // it before use.
    engine::GameObject* Ball() const {
        engine::GameObject* rope = First("Rope");
        engine::Transform* ball = rope ? rope->transform().Find("Ball") : nullptr;
        return ball ? ball->gameObject() : nullptr;
    }
};

TEST_F(RopePlay, ARaisedRopeWaitsForTheFirstShapeThenItsBallHitsTheHero) {
    Play(22);
    engine::GameObject* ball = Ball();
    ASSERT_NE(ball, nullptr);
    const engine::Vec2 raised = ball->transform().Position();
    EXPECT_LT(raised.x, -1.5f) << "raised to the left";
    Seconds(3);
    // Held to 1e-3 for three seconds, which a ball already swinging could not meet.
    EXPECT_NEAR(ball->transform().Position().x, raised.x, 1e-3f) << "held until a shape is placed";
    EXPECT_NEAR(ball->transform().Position().y, raised.y, 1e-3f);
    ASSERT_NE(DrawSquare({-2.7f, -3.3f}, 0.3f), nullptr);  // under the raised ball: only lets the rope go
    Seconds(3);
    // The result is optional and empty until the level is decided, so it must be checked before it
    // is read.
    ASSERT_TRUE(game->Result().has_value());
    EXPECT_FALSE(game->Result()->isPass) << "the ball swung into the hero";
}

TEST_F(RopePlay, AButtressThatTakesTheBlowWinsThoughTheBallKeepsTouchingIt) {
    Play(22);
    // Upright on the hero's side, sloped toward the swing, clear of him.
    Stroke({{-0.25f, -3.6f}, {-1.47f, -3.6f}, {-0.25f, -1.97f}, {-0.25f, -3.55f}});
    // `Stroke` is called without taking a shape back, so the count tells that the outline was
    // accepted: a triangle upright at x = -0.25 up to y = -1.97, with its foot reaching out to x =
    // -1.47.
    ASSERT_EQ(draw->DrawObjects().size(), 1u);
    Seconds(4);
    ASSERT_TRUE(game->Result().has_value()) << "a ball that settles against the shape touches it again and again";
    EXPECT_TRUE(game->Result()->isPass);
}
