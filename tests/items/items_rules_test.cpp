// The item rules on their own: a bare scene with physics, the item's template or a few objects.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "items/ItemKinds.h"
#include "items/balloon/GameItemBalloon.h"
#include "items/cannon/GameItemCannon.h"
#include "items/cannon/MouseAnimation.h"
#include "items/obstacle/WallRectResize.h"
#include "items/wind/GameItemWind.h"
#include "support/DropOnto.h"

using namespace items;
using namespace leveldata;

namespace {

// Checks single item rules in a bare scene, without a level, a loader or a finger. The fixture
// owns the scene and its physics world, and a test fills them with item templates or plain bodies,
// steps the scene by hand and reads the components' state. Items get a frame or more after they
// are made before their state is read. Tests that loop over cases share one scene, so they destroy
// what a case made before the next begins.
constexpr float kFrame = 1.f / 60;

class ItemRules : public ::testing::Test {
protected:
    // Time passes only through this call, in steps of 1/60 s: 30 frames are half a second and 180
    // are three.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kFrame);
    }
    // A round body of radius 0.2, so at rest its centre lies 0.2 above the surface. The tag is
    // what the items judge it by. Gravity is off unless asked for, which leaves only the item's
    // own push to move it.
    engine::GameObject* Body(const std::string& name, const std::string& tag, engine::Vec2 at, float gravity = 0) {
        engine::GameObject* object = scene.CreateObject(name);
        object->tag = tag;
        object->transform().SetPosition(at);
        object->AddComponent<engine::Rigidbody2D>()->SetGravityScale(gravity);
        object->AddComponent<engine::CircleCollider2D>()->SetRadius(0.2f);
        return object;
    }

    engine::Scene scene;
    // Built on the scene, so it must stay declared after it: members are made in this order and
    // destroyed in reverse.
    engine::PhysicsWorld physics{scene};
};

TEST_F(ItemRules, TheCannonShootsOnceAlongItsBarrel) {
    struct Case {
        float barrel;
        float facing;
        engine::Vec2 aim;
    };
    // A barrel at 0 points straight up and positive angles turn it left, so 90 gives (-1, 0) and
    // -30 gives (0.5, 0.866). Facing -1 mirrors only x.
    for (Case c :
         {Case{0, 1, {0, 1}}, Case{90, 1, {-1, 0}}, Case{-30, 1, {0.5f, 0.866f}}, Case{-30, -1, {-0.5f, 0.866f}}}) {
        SCOPED_TRACE(testing::Message() << "barrel " << c.barrel << " facing " << c.facing);
        engine::GameObject* root = scene.Instantiate(items::templates::Cannon());
        auto* cannon = root->GetComponent<GameItemCannon>();
        CannonObject record;
        record.rotate = c.barrel;
        record.scaleX = c.facing;
        // Set before the first frame, so the cannon is never stepped without its record.
        cannon->SetCannonData(record);
        Frames(1);
        const engine::Vec2 aim = cannon->Aim();
        EXPECT_NEAR(aim.x, c.aim.x, 1e-3f);
        EXPECT_NEAR(aim.y, c.aim.y, 1e-3f);

        cannon->ShootingCannon();
        EXPECT_FALSE(cannon->_isReadyShoot);
        // A few frames let the ball leave the barrel, yet are short enough for its direction to be
        // still that of the aim.
        Frames(3);
        const engine::Vec2 flight = cannon->_bulletRigid2D->Velocity();
        EXPECT_GT(flight.Length(), 1);
        EXPECT_NEAR(flight.Normalized().x, c.aim.x, 0.1f);

        // A second mouse firing does nothing; the missed ball goes back hidden after 3 s.
        const engine::Vec2 before = cannon->_bulletRigid2D->Velocity();
        cannon->ShootingCannon();
        Frames(1);
        EXPECT_NEAR(cannon->_bulletRigid2D->Velocity().x, before.x, 0.05f);
        // With the four frames since the shot this makes 194, about 3.2 s, just past the three
        // seconds after which the ball is taken back.
        Frames(190);
        EXPECT_FALSE(cannon->_bulletRigid2D->gameObject()->ActiveSelf());
        EXPECT_TRUE(cannon->_bulletRigid2D->IsKinematic());
        scene.Destroy(root);
        Frames(1);
    }
}

TEST_F(ItemRules, AMouseArrivesOnlyInsideTheStrictBoundsOfItsTrigger) {
    engine::GameObject* trigger = scene.CreateObject("Trigger");
    // 0.009 is just inside and 0.01 lies on the bound itself, which must not count. Both sides of
    // the comparison are floats, so the boundary case is exact.
    for (float dx : {0.f, 0.009f, 0.01f, 0.3f}) {
        SCOPED_TRACE(dx);
        engine::GameObject* mouse = scene.CreateObject("Mouse");
        mouse->transform().SetPosition({dx, 0});
        auto* gunner = mouse->AddComponent<MouseAnimation>();
        gunner->triggerPosition = trigger;
        Frames(1);
        EXPECT_EQ(gunner->trigger, dx < 0.01f);
        // Removed before the next mouse is made, so that only one at a time stands near the
        // trigger.
        scene.Destroy(mouse);
    }
}

TEST_F(ItemRules, AMouseLeavingAPlatformStandsForAGraceTime) {
    engine::GameObject* platform = scene.CreateObject("platform_rect");
    platform->tag = "Platform";
    auto* floor = platform->AddComponent<engine::BoxCollider2D>();
    floor->SetSize({2, 0.3f});
    engine::GameObject* mouse = scene.CreateObject("Mouse");
    auto* gunner = mouse->AddComponent<MouseAnimation>();
    ASSERT_TRUE(testsupport::DropOnto(*mouse, *floor, [this] { Frames(1); }));
    EXPECT_TRUE(gunner->ground);
    platform->SetActive(false);  // gone from under it
    Frames(2);
    EXPECT_TRUE(gunner->ground) << "a gap of a frame or two does not stop a run";
    // Six frames, a tenth of a second, have now passed without a floor. The grace time must
    // therefore end after the second frame and by the sixth.
    Frames(4);
    EXPECT_FALSE(gunner->ground);
}

TEST_F(ItemRules, AWallFallsOnlyWhenABallAMouseOrAWallHitsIt) {
    for (const char* tag : {"Obstacle", "Platform", "Bullet", "Mouse", "Wall"}) {
        SCOPED_TRACE(tag);
        engine::GameObject* wall = scene.Instantiate(items::templates::ObstacleRect());
        Frames(1);
        auto* resize = wall->GetComponent<WallRectResize>();
        // Made at (5, 5), away from the wall, so that the only contact is the landing that
        // `DropOnto` brings about.
        engine::GameObject* other = Body("other", tag, {5, 5}, 1);
        ASSERT_TRUE(testsupport::DropOnto(*other, *wall->GetComponent<engine::BoxCollider2D>(), [this] { Frames(1); }));
        // Taken away before the wall is watched, so that no weight on top can push it down and
        // only its own gravity moves it.
        scene.Destroy(other);
        const bool falls = std::string(tag) == "Bullet" || std::string(tag) == "Mouse" || std::string(tag) == "Wall";
        // A wall hangs because its gravity scale is 0; the right kind of hit sets it to 1.
        EXPECT_EQ(resize->_rigidbody->GravityScale(), falls ? 1.f : 0.f);
        Frames(30);
        EXPECT_EQ(wall->transform().Position().y < -0.1f, falls);
        scene.Destroy(wall);
        Frames(1);
    }
}

TEST_F(ItemRules, AWallOfAnySizeCollidesOverItsWholeDrawnSize) {
    // A thin wall must not lose its collider to the corner rounding.
    for (const engine::Vec2 size : {engine::Vec2{2, 0.3f}, engine::Vec2{0.2f, 1.5f}, engine::Vec2{1.2f, 0.45f},
                                    engine::Vec2{1.5f, 1.0f}, engine::Vec2{1.0f, 0.08f}}) {
        SCOPED_TRACE(testing::Message() << size.x << " x " << size.y);
        engine::GameObject* wall = scene.Instantiate(items::templates::ObstacleRect());
        // Changed on the sprite alone: the collider has to follow the drawn size by itself in the
        // next two frames.
        wall->GetComponent<engine::SpriteRenderer>()->size = size;
        Frames(2);
        const auto* box = wall->GetComponent<engine::BoxCollider2D>();
        // Checked first because a collider without shapes has no bounds worth comparing.
        ASSERT_GT(box->ShapeCount(), 0);
        const engine::Rect bounds = box->Bounds();
        EXPECT_NEAR(bounds.width, size.x, 0.03f);
        EXPECT_NEAR(bounds.height, size.y, 0.03f);
        // It starts 0.5 above the wall's top and should come to rest 0.2 above it. On the 2 x 0.3
        // wall the top is at 0.15, so it falls from 0.65 to 0.35.
        engine::GameObject* pebble = Body("pebble", "Obstacle", {0, size.y / 2 + 0.5f}, 1);
        Frames(60);
        EXPECT_NEAR(pebble->transform().Position().y, size.y / 2 + 0.2f, 0.05f) << "it rests on the wall";
        scene.Destroy(pebble);
        scene.Destroy(wall);
        Frames(1);
    }
}

TEST_F(ItemRules, ARotatedWindZonePushesStraightUp) {
    engine::GameObject* wind = scene.Instantiate(items::templates::Wind());
    WindObject record;
    record.sizeX = 2;
    record.sizeY = 2;
    record.rotate = 60;
    wind->GetComponent<GameItemWind>()->SetData(record);
    // Weightless, so any upward speed comes from the wind alone.
    engine::GameObject* leaf = Body("leaf", "Obstacle", {0, 0});
    Frames(30);
    const engine::Vec2 v = leaf->GetComponent<engine::Rigidbody2D>()->Velocity();
    EXPECT_GT(v.y, 0.5f);
    // A push along the zone's own axis, turned by 60 degrees, would go mostly sideways; a speed of
    // nearly zero in x rules that out.
    EXPECT_NEAR(v.x, 0, 1e-3f);
}

TEST_F(ItemRules, AWindZoneGoesOnPushingABodyItHoldsAtRest) {
    engine::GameObject* wind = scene.Instantiate(items::templates::Wind());
    WindObject record;
    record.sizeX = 2;
    record.sizeY = 3;
    wind->GetComponent<GameItemWind>()->SetData(record);
    engine::GameObject* ceiling = scene.CreateObject("Ceiling");
    ceiling->transform().SetPosition({0, 0.8f});
    // The underside is at 0.8 - 0.1 = 0.7, so a leaf of radius 0.2 is stopped with its centre at
    // 0.5.
    ceiling->AddComponent<engine::BoxCollider2D>()->SetSize({2, 0.2f});
    engine::GameObject* leaf = Body("leaf", "Obstacle", {0, 0}, 0.5f);  // light enough to be lifted
    // Three seconds, long enough for the leaf to be pressed still, so that a wind which lets go of
    // resting bodies would be caught.
    Frames(180);
    const float pressed = leaf->transform().Position().y;
    EXPECT_NEAR(pressed, 0.5f, 0.02f) << "the wind holds it up against the ceiling";
    // Moving a still static body wakes nothing: only the wind can move the leaf on.
    ceiling->transform().SetPosition({5, 5});
    Frames(30);
    EXPECT_GT(leaf->transform().Position().y, pressed + 0.3f) << "still pushed once the ceiling is gone";
}

TEST_F(ItemRules, ABalloonKeepsTheFirstThingItCatches) {
    engine::GameObject* root = scene.Instantiate(items::templates::Balloon());
    auto* balloon = root->GetComponent<GameItemBalloon>();
    Frames(1);
    engine::GameObject* mouse = Body("Mouse(Clone)", "Mouse", {0, -1}, 1);
    ASSERT_TRUE(testsupport::DropOnto(*mouse, *balloon->balloonCollider, [this] { Frames(1); }));
    // The catch takes several frames, and the hero must arrive only when the mouse is already
    // held.
    Frames(10);  // the catch
    engine::GameObject* hero = Body("Stickman", "Nubbo", {0.5f, -1}, 1);
    ASSERT_TRUE(testsupport::DropOnto(*hero, *balloon->balloonCollider, [this] { Frames(1); }));
    EXPECT_EQ(balloon->carried.Get(), mouse);
    EXPECT_EQ(mouse->transform().Parent(), &balloon->childGroup->transform());
    // The hero landed on the same collider, yet must stay a free object: a full balloon takes no
    // second load.
    EXPECT_EQ(hero->transform().Parent(), nullptr);
    EXPECT_EQ(balloon->balloonRigid->BodyType(), engine::RigidbodyType2D::Dynamic);
    EXPECT_FLOAT_EQ(balloon->balloonRigid->GravityScale(), GameItemBalloon::RISE_GRAVITY);
    // Left there, he would weigh the balloon down and hide whether it can lift the mouse.
    scene.Destroy(hero);  // off its top
    Frames(30);
    EXPECT_GT(root->transform().Position().y, 0.1f) << "it rises with the mouse";
}

}  // namespace
