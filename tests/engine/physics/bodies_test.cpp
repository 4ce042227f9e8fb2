/*
 * Runs rigid bodies end to end: a test builds a PhysicsScene, adds colliders and a Rigidbody2D,
 * steps the simulation and reads the outcome back through transforms, component getters or the
 * Box2D body underneath. Between them the tests cover falling and resting, mass, frozen axes, a
 * hinge, kinematic moves, objects switched off and values that are not finite. The scene is local
 * to a test, or to one case of a table, so no body carries over into the next. The order of set-up
 * calls matters in several tests, because a collider, its density and the body can each arrive
 * after another.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "physics_scene.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace engine::test;

namespace {

constexpr float kPi = 3.14159265f;

// Walks Box2D's own body list and returns the first dynamic body, or null if there is none. The
// answer is unambiguous only while the scene holds a single dynamic body, so callers must keep to
// that.
b2Body* OnlyDynamicBody(PhysicsWorld& world) {
    for (b2Body* b = world.Box2D().GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) return b;
    return nullptr;
}

TEST(Bodies, ABoxFallsAndComesToRestOnAStaticPlatform) {
    PhysicsScene s;
    // Centred at -0.25 with a height of 0.5, the platform has its top face at y = 0, so the unit
    // box must come to rest with its centre at 0.5.
    s.Box("Platform", {0, -0.25f}, {4, 0.5f});
    GameObject* box = s.Box("Box", {0.3f, 3}, {1, 1});
    auto* body = box->AddComponent<Rigidbody2D>();
    // The early look shows that the box really fell; the 200 further steps give it time to land,
    // settle and go to sleep.
    s.Step(20);
    EXPECT_LT(box->transform().Position().y, 2.5f);
    s.Step(200);
    EXPECT_NEAR(box->transform().Position().y, 0.5f, 0.02f);
    EXPECT_NEAR(box->transform().Position().x, 0.3f, 1e-3f);
    EXPECT_NEAR(box->transform().Rotation(), 0, 0.1f);
    EXPECT_TRUE(body->IsSleeping());
}

TEST(Bodies, TheWorldTellsWhetherAnyBodyMoves) {
    PhysicsScene s;
    s.Box("Platform", {0, -0.25f}, {4, 0.5f});
    GameObject* box = s.Box("Box", {0.3f, 3}, {1, 1});
    box->AddComponent<Rigidbody2D>();
    s.Step();
    EXPECT_TRUE(s.world.AnyBodyMoving()) << "falling";
    int restedAwake = 0;  // steps settled but not yet asleep: on the way to rest, not moving
    // The loop body runs before s.Step(), so each pass judges the state the previous step left. It
    // ends when the box sleeps or after 300 steps; more than 10 counted passes show that the world
    // reports rest before Box2D puts the body to sleep.
    for (int i = 0; i < 300 && !box->GetComponent<Rigidbody2D>()->IsSleeping(); ++i, s.Step())
        restedAwake += !s.world.AnyBodyMoving();
    EXPECT_GT(restedAwake, 10);
    EXPECT_FALSE(s.world.AnyBodyMoving()) << "asleep";

    // Spans x = 2.5 to 3.5, clear of the platform that ends at 2, so the lift cannot wake the
    // sleeping box and blur the answers below.
    GameObject* lift = s.Box("Lift", {3, 0}, {1, 0.2f});
    auto* liftBody = lift->AddComponent<Rigidbody2D>();
    liftBody->SetBodyType(RigidbodyType2D::Kinematic);
    s.Step();
    EXPECT_FALSE(s.world.AnyBodyMoving()) << "a kinematic body standing still";
    liftBody->SetVelocity({0, 1});
    s.Step();
    EXPECT_TRUE(s.world.AnyBodyMoving()) << "a kinematic body given a velocity";
    liftBody->SetVelocity({});
    s.Step();
    EXPECT_FALSE(s.world.AnyBodyMoving());
    // The box is asleep and the lift's velocity is zero, so only the pending move can turn the
    // answer true.
    liftBody->MovePosition(lift->transform().Position() + Vec2{0.1f, 0});
    s.Step();
    EXPECT_TRUE(s.world.AnyBodyMoving()) << "a kinematic body moved by MovePosition";
}

TEST(Bodies, AutomaticMassIsAreaTimesDensity) {
    struct Case {
        const char* name;
        float density;
        Vec2 scale;
        // Called after the scale is set and before the density, which is given to whatever
        // collider this has added.
        std::function<void(GameObject*)> addCollider;
        float area;
    };
    // The areas are in world units, after scaling: the scaled box sets no size, so its 6 is the
    // default unit square under a scale of 2 by 3.
    const Case cases[] = {
        {"box",
         3,
         {1, 1},
         [](GameObject* o) {
             o->AddComponent<BoxCollider2D>()->SetSize({2, 1});
         },
         2},
        {"scaled box", 1, {2, 3}, [](GameObject* o) { o->AddComponent<BoxCollider2D>(); }, 6},
        {"circle", 2, {1, 1}, [](GameObject* o) { o->AddComponent<CircleCollider2D>(); }, kPi * 0.25f},
        {"capsule",
         1,
         {1, 1},
         [](GameObject* o) {
             // A capsule 1 wide and 3 high is a 1 by 2 rectangle plus two half circles of radius
             // 0.5, which gives 2 + pi / 4.
             o->AddComponent<CapsuleCollider2D>()->SetSize({1, 3});
         },
         2 + kPi * 0.25f},
        {"concave polygon",
         0.5f,
         {1, 1},
         [](GameObject* o) {
             // An L shape: a 2 by 2 square without its upper right unit square, so the area is 3
             // and the mass at density 0.5 is 1.5. Taking the convex hull instead would give an
             // area of 3.5.
             o->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        GameObject* o = s.scene.CreateObject(c.name);
        o->transform().localScale = c.scale;
        c.addCollider(o);
        o->GetComponent<Collider2D>()->SetDensity(c.density);
        auto* body = o->AddComponent<Rigidbody2D>();
        EXPECT_FLOAT_EQ(body->Mass(), 1) << "a set mass until automatic mass is on";
        body->SetUseAutoMass(true);
        EXPECT_NEAR(body->Mass(), c.area * c.density, 1e-4f);
        // Box2D is asked as well, because a right answer from the component alone would not show
        // that the simulation uses that mass.
        EXPECT_NEAR(OnlyDynamicBody(s.world)->GetMass(), c.area * c.density, 1e-4f);
    }
}

TEST(Bodies, ASetMassKeepsItsValueAndTheCollidersCentre) {
    PhysicsScene s;
    GameObject* o = s.Box("Box", {0, 0}, {2, 2});
    // The object stays at the origin while its collider is centred at x = 1. Setting the mass by
    // hand must replace only the amount; the centre of mass still comes from the collider.
    o->GetComponent<Collider2D>()->SetOffset({1, 0});
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetMass(0.5f);
    EXPECT_FLOAT_EQ(body->Mass(), 0.5f);
    EXPECT_FLOAT_EQ(OnlyDynamicBody(s.world)->GetMass(), 0.5f);
    EXPECT_NEAR(body->WorldCenterOfMass().x, 1, 1e-5f);
}

TEST(Bodies, ConstraintsHoldTheFrozenAxes) {
    PhysicsScene s;
    GameObject* o = s.Box("Box", {0, 0}, {1, 1});
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    // Both the velocity and the torque push along axes that are frozen, so any drift or turn means
    // a constraint leaks. Y is left free, and the fall checked below shows that the body is still
    // simulated.
    body->SetVelocity({3, 0});
    body->AddTorque(50);
    s.Step(25);
    EXPECT_NEAR(o->transform().Position().x, 0, 0.01f);
    EXPECT_LT(o->transform().Position().y, -0.5f);
    EXPECT_FLOAT_EQ(o->transform().Rotation(), 0);

    body->SetConstraints(RigidbodyConstraints2D::None);
    // The velocity is set afresh, so the result does not depend on what the freeze left of the
    // first one. At 3 m/s, ten steps of 0.02 s cover 0.6 m, just past the 0.5 asked for.
    body->SetVelocity({3, 0});
    s.Step(10);
    EXPECT_GT(o->transform().Position().x, 0.5f);
}

TEST(Bodies, AHingeToTheWorldSwingsAtItsLength) {
    PhysicsScene s;
    // Ball brings its own Rigidbody2D, which Box does not, so the hinge has a body to hold from
    // the start.
    GameObject* bob = s.Ball("Bob", {2, 0}, 0.1f);
    auto* hinge = bob->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-2, 0});  // at the world origin
    s.Step(30);
    EXPECT_TRUE(hinge->IsJoined());
    Vec2 p = bob->transform().Position();
    EXPECT_LT(p.y, -0.5f);
    // The pivot is the origin, so the length of the position vector is the length of the pendulum.
    // It must stay at 2 while the bob, which starts level with the pivot, swings down.
    EXPECT_NEAR(p.Length(), 2, 0.02f);
    EXPECT_NEAR(hinge->ConnectedAnchor().x, 0, 1e-4f);
}

TEST(Bodies, MovePositionTakesAKinematicBodyThereInOneStep) {
    PhysicsScene s;
    GameObject* o = s.Box("Mover", {0, 0}, {1, 1});
    auto* body = o->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->MovePosition({0.5f, 0.25f});
    s.Step();
    EXPECT_NEAR(o->transform().Position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(o->transform().Position().y, 0.25f, 1e-4f);
    // Nothing slows a kinematic body down, so a velocity left over from the move would carry it
    // past its target on later steps.
    EXPECT_EQ(body->Velocity(), Vec2{});
}

TEST(Bodies, AnObjectSwitchedOffLeavesTheSimulationAndComesBackWhereItWasPut) {
    PhysicsScene s;
    GameObject* ball = s.Ball("Ball", {0, 0}, 0.5f);
    s.Step(5);
    ball->SetActive(false);
    // Moved while inactive: the simulation must neither write its old position back nor let the
    // ball fall, hence the exact comparison after five steps.
    ball->transform().localPosition = {3, 3};
    s.Step(5);
    EXPECT_EQ(ball->transform().Position(), (Vec2{3, 3}));
    ball->SetActive(true);
    s.Step();
    EXPECT_NEAR(ball->transform().Position().x, 3, 1e-4f);
    // Being below 3 after one step shows that the ball came back as a falling body and not merely
    // as a drawn object.
    EXPECT_LT(ball->transform().Position().y, 3);
}

// Box2D aborts on a body made at a NaN and lets a NaN in a joint spread through the world:
// surviving with every body still at a number is the test.
TEST(Bodies, PlacementsAndJointSettingsThatAreNotNumbersStayOutOfBox2D) {
    struct Case {
        const char* name;
        // True spoils the object before its Rigidbody2D exists, so that making the body meets the
        // bad value. False lets the body take one good step first, so the bad value reaches a
        // running simulation.
        bool beforeTheBody;
        std::function<void(GameObject* ball)> spoil;
    };
    const Case cases[] = {
        {"made at a NaN", true,
         [](GameObject* b) {
             b->transform().localPosition = {NAN, 0};
         }},
        {"turned to infinity while off", false,
         [](GameObject* b) {
             b->SetActive(false);
             b->transform().localRotation = INFINITY;
             b->SetActive(true);
         }},
        {"hinge anchor", false,
         [](GameObject* b) {
             b->AddComponent<HingeJoint2D>()->SetAnchor({INFINITY, 0});
         }},
        {"hinge limits", false,
         [](GameObject* b) {
             auto* hinge = b->AddComponent<HingeJoint2D>();
             // Limits are switched on first, so the NaN pair is in force as soon as it is set; the
             // motor case below does the same.
             hinge->SetUseLimits(true);
             hinge->SetLimits({NAN, NAN});
         }},
        {"hinge motor", false,
         [](GameObject* b) {
             auto* hinge = b->AddComponent<HingeJoint2D>();
             hinge->SetUseMotor(true);
             hinge->SetMotor({NAN, 100});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the scene and therefore destroyed after it, so it is still in place
        // while the scene is torn down.
        testsupport::LogCapture log;
        PhysicsScene s;
        s.Box("Ground", {0, -1}, {10, 1});
        GameObject* ball = s.scene.CreateObject("Ball");
        ball->transform().localPosition = {0.5f, 0};
        ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
        if (c.beforeTheBody) c.spoil(ball);
        ball->AddComponent<Rigidbody2D>();
        s.Step();
        if (!c.beforeTheBody) c.spoil(ball);
        // Thirty steps give a bad value time to spread from the joint to the ball's position,
        // where the checks below would see it.
        s.Step(30);
        Vec2 p = ball->transform().Position();
        EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << p.x << ", " << p.y;
        EXPECT_TRUE(std::isfinite(ball->transform().Rotation()));
    }
}

// The drawn shape's life: a kinematic trigger line, checked as a closed trigger outline, then
// dropped as a solid.
TEST(Bodies, AStrokeCheckedAsATriggerBecomesAFallingSolid) {
    PhysicsScene s;
    s.Box("Platform", {0, -2}, {6, 0.5f});
    GameObject* stroke = s.scene.CreateObject("DrawHoder");
    stroke->layer = PhysicsLayer::Drawing;
    auto* edge = stroke->AddComponent<EdgeCollider2D>();
    edge->SetIsTrigger(true);
    edge->SetPoints({{-1, 0}, {1, 0}, {1, 1}});
    auto* body = stroke->AddComponent<Rigidbody2D>();
    body->SetBodyType(RigidbodyType2D::Kinematic);
    auto* log = stroke->AddComponent<ContactLog>();
    s.Step();

    stroke->layer = PhysicsLayer::Default;
    s.scene.Destroy(edge);
    auto* outline = stroke->AddComponent<PolygonCollider2D>();
    outline->SetPoints({{-1, 0}, {1, 0}, {1, 1}, {-1, 1}});
    outline->SetIsTrigger(true);
    s.Step(5);
    // The platform's top is at -1.75, well below the outline, so there must be no enter. The
    // unchanged position shows that a kinematic body does not fall.
    EXPECT_EQ(log->Count("TriggerEnter"), 0);
    EXPECT_EQ(stroke->transform().Position(), (Vec2{0, 0}));

    outline->SetIsTrigger(false);
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
    body->SetUseAutoMass(true);
    // The outline is 2 by 1, so at the default density its mass is 2. It is read before any step,
    // so switching automatic mass on must take effect at once.
    EXPECT_NEAR(body->Mass(), 2, 1e-4f);
    s.Step(60);
    EXPECT_EQ(log->Count("CollisionEnter"), 1);
    // The outline's lower edge lies at y = 0 in the object's own space, so at rest the object's
    // position equals the platform's top, -2 + 0.25.
    EXPECT_NEAR(stroke->transform().Position().y, -1.75f, 0.03f);  // resting on the platform
}

}  // namespace
