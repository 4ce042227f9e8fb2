/*
 * Checks the world's spatial queries and its layer filtering against a few shapes with known
 * edges. The first test asks for colliders by point, circle and ray, with and without a mask; the
 * second switches off collisions within a layer while two bodies touch.
 */
#include <gtest/gtest.h>

#include "physics_scene.h"

using namespace engine;
using namespace engine::test;

namespace {

TEST(Queries, FindCollidersByPointCircleAndRayWithinTheLayerMask) {
    PhysicsScene s;
    // The wall covers x from 2.5 to 3.5 and y from -2 to 2; the zone covers -0.5 to 0.5 both ways.
    // The gap between them is what the misses below rely on.
    Collider2D* wall = s.Box("Wall", {3, 0}, {1, 4})->GetComponent<Collider2D>();
    Collider2D* zone = s.Box("Zone", {0, 0}, {1, 1}, PhysicsLayer::Forbidden)->GetComponent<Collider2D>();
    zone->SetIsTrigger(true);
    const uint32_t defaultOnly = PhysicsLayer::Mask(PhysicsLayer::Default);

    EXPECT_EQ(s.world.OverlapPoint({3, 1.5f}), wall);
    EXPECT_EQ(s.world.OverlapPoint({0, 0}), zone);  // triggers count
    EXPECT_EQ(s.world.OverlapPoint({0, 0}, defaultOnly), nullptr);
    EXPECT_EQ(s.world.OverlapPoint({1.5f, 0}), nullptr);
    // Reaches x = 2.6, just past the wall's near side at 2.5.
    EXPECT_EQ(s.world.OverlapCircle({2, 0}, 0.6f), wall);
    EXPECT_EQ(s.world.OverlapCircleAll({1.2f, 0}, 2).size(), 2u);

    RaycastHit2D hit = s.world.Raycast({-5, 0}, {1, 0}, 20, defaultOnly);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, wall);  // the zone on the way is not in the mask
    EXPECT_NEAR(hit.point.x, 2.5f, 0.02f);
    EXPECT_NEAR(hit.distance, 7.5f, 0.02f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
    // With no mask given, the zone is hit first because it is nearer, at x = -0.5.
    EXPECT_EQ(s.world.Raycast({-5, 0}, {1, 0}).collider, zone);
    EXPECT_FALSE(s.world.Raycast({-5, 0}, {-1, 0}));
}

TEST(Queries, IgnoringALayerPairLetsTouchingBodiesPart) {
    PhysicsScene s;
    s.Box("Ground", {0, 0}, {10, 1});
    // The ground's top is at 0.5, so the ball falls 0.25 before it rests with its centre near
    // 0.75.
    GameObject* ball = s.Ball("Ball", {0, 1}, 0.25f);
    auto* log = ball->AddComponent<ContactLog>();
    s.Step(30);
    ASSERT_EQ(log->Count("CollisionEnter"), 1);
    s.world.IgnoreLayerCollision(PhysicsLayer::Default, PhysicsLayer::Default);
    EXPECT_TRUE(s.world.GetIgnoreLayerCollision(PhysicsLayer::Default, PhysicsLayer::Default));
    s.Step(30);
    EXPECT_EQ(log->Count("CollisionExit"), 1);
    // Below the middle of the ground, so the ball has really sunk in and not just lost its
    // contact.
    EXPECT_LT(ball->transform().Position().y, 0);
}

}  // namespace
