/*
 * Checks which contact callbacks reach which objects, when they come and what they carry. A
 * typical test puts a ContactLog on objects in a PhysicsScene, steps until shapes meet or part,
 * then counts the enter, stay and exit calls. Logs have to be attached before the step whose
 * contacts they should count. One test runs on bare Box2D to pin down a behaviour of the library
 * that the engine has to work around, and two use components of their own that act or count inside
 * the callback.
 */
#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "physics_scene.h"

using namespace engine;
using namespace engine::test;

namespace {

// The reason the trigger layer looks for kinematic overlaps itself.
TEST(Box2D, MakesNoContactBetweenAKinematicSensorAndAStaticBody) {
    // Both bodies sit at the origin with the same 2 by 2 box, so the missing contact is due to
    // their types and not to their places. A b2BodyDef makes a static body unless told otherwise.
    b2World world({0, -9.81f});
    b2PolygonShape box;
    box.SetAsBox(1, 1);
    b2BodyDef groundDef;
    world.CreateBody(&groundDef)->CreateFixture(&box, 0);
    b2BodyDef sensorDef;
    sensorDef.type = b2_kinematicBody;
    b2Body* sensor = world.CreateBody(&sensorDef);
    b2FixtureDef fixture;
    fixture.shape = &box;
    fixture.isSensor = true;
    sensor->CreateFixture(&fixture);
    world.Step(0.02f, 8, 3);
    EXPECT_EQ(world.GetContactCount(), 0);

    // The same fixture makes a contact once its body is dynamic, which shows that the set-up was
    // sound: Box2D pairs two bodies only if at least one of them is dynamic.
    sensor->SetType(b2_dynamicBody);
    world.Step(0.02f, 8, 3);
    EXPECT_EQ(world.GetContactCount(), 1);
}

TEST(Contacts, KinematicTriggerEdgeOverAStaticBoxEntersAndExits) {
    PhysicsScene s;
    GameObject* platform = s.Box("Platform", {0, 0}, {2, 0.5f});
    auto* platformLog = platform->AddComponent<ContactLog>();
    GameObject* stroke = s.scene.CreateObject("Stroke");
    stroke->layer = PhysicsLayer::Drawing;
    auto* edge = stroke->AddComponent<EdgeCollider2D>();
    edge->SetIsTrigger(true);
    edge->SetPoints({{-2, 1}, {0, 0}, {2, 1}});  // dips into the platform
    edge->SetEdgeRadius(0.001f);
    stroke->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    auto* strokeLog = stroke->AddComponent<ContactLog>();

    s.Step(3);
    // Both segments of the edge reach into the platform and three steps have run, yet the pair of
    // colliders must count as one enter, not one per segment or per step.
    EXPECT_EQ(strokeLog->Count("TriggerEnter"), 1);
    // An assertion that stops the test, because the next line dereferences the entry.
    ASSERT_NE(strokeLog->Last("TriggerEnter"), nullptr);
    EXPECT_EQ(strokeLog->Last("TriggerEnter")->other, "Platform");
    EXPECT_EQ(platformLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(strokeLog->Count("TriggerExit"), 0);

    // Lifts the lowest point of the edge to y = 3, far above the platform's top at 0.25, so a
    // single step must end the overlap for both sides.
    stroke->transform().localPosition = {0, 3};
    s.Step();
    EXPECT_EQ(strokeLog->Count("TriggerExit"), 1);
    EXPECT_EQ(platformLog->Count("TriggerExit"), 1);
}

TEST(Contacts, CollisionEnterAndExitTellTheOtherColliderBodyAndObject) {
    PhysicsScene s;
    GameObject* ground = s.Box("Ground", {0, 0}, {10, 1});
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* ball = s.Ball("Ball", {0, 1.5f}, 0.25f);
    auto* ballLog = ball->AddComponent<ContactLog>();
    auto* groundCollider = ground->GetComponent<Collider2D>();
    auto* ballCollider = ball->GetComponent<Collider2D>();
    auto* ballBody = ball->GetComponent<Rigidbody2D>();

    s.Step(50);
    ASSERT_EQ(ballLog->Count("CollisionEnter"), 1);
    const Collision2D& seenByBall = ballLog->Last("CollisionEnter")->collision;
    // From the listener's side, collider, rigidbody and gameObject describe the other party, while
    // the fields starting with "other" describe the listener itself. The ground has no
    // Rigidbody2D, so the ball sees a null rigidbody there.
    EXPECT_EQ(seenByBall.collider, groundCollider);
    EXPECT_EQ(seenByBall.otherCollider, ballCollider);
    EXPECT_EQ(seenByBall.rigidbody, nullptr);
    EXPECT_EQ(seenByBall.otherRigidbody, ballBody);
    EXPECT_EQ(seenByBall.gameObject, ground);
    ASSERT_GE(seenByBall.ContactCount(), 1);
    EXPECT_NEAR(seenByBall.contacts[0].normal.y, 1, 1e-3);  // from the ground towards the ball
    // The velocity is the other party's minus the listener's own: zero for the ground minus a
    // downward one for the ball, which makes y positive.
    EXPECT_GT(seenByBall.relativeVelocity.y, 1);            // the ground "comes up" at the falling ball

    ASSERT_EQ(groundLog->Count("CollisionEnter"), 1);
    const Collision2D& seenByGround = groundLog->Last("CollisionEnter")->collision;
    EXPECT_EQ(seenByGround.collider, ballCollider);
    EXPECT_EQ(seenByGround.rigidbody, ballBody);
    EXPECT_EQ(seenByGround.gameObject, ball);
    ASSERT_GE(seenByGround.ContactCount(), 1);
    // The sign flips with the listener: in each report the normal points towards the object that
    // receives it.
    EXPECT_NEAR(seenByGround.contacts[0].normal.y, -1, 1e-3);

    ball->transform().localPosition = {0, 5};  // moved by code: Box2D follows
    s.Step();
    ASSERT_EQ(ballLog->Count("CollisionExit"), 1);
    EXPECT_EQ(ballLog->Last("CollisionExit")->collision.collider, groundCollider);
    EXPECT_EQ(groundLog->Count("CollisionExit"), 1);
}

TEST(Contacts, TheBodysObjectHearsOfItsChildrensContacts) {
    PhysicsScene s;
    s.Box("Ground", {0, 0}, {10, 1});
    GameObject* hero = s.scene.CreateObject("Hero");
    hero->transform().localPosition = {0, 1.5f};
    // The foot has a collider but no body of its own, so its circle belongs to the hero's body.
    // That body is added after the collider and has to pick it up.
    GameObject* foot = s.scene.CreateObject("Foot", &hero->transform());
    foot->transform().localPosition = {0, -0.25f};
    foot->AddComponent<CircleCollider2D>()->SetRadius(0.2f);
    auto* heroBody = hero->AddComponent<Rigidbody2D>();
    auto* heroLog = hero->AddComponent<ContactLog>();
    auto* footLog = foot->AddComponent<ContactLog>();

    s.Step(50);
    EXPECT_EQ(foot->GetComponent<Collider2D>()->AttachedRigidbody(), heroBody);
    EXPECT_EQ(heroLog->Count("CollisionEnter"), 1);
    EXPECT_EQ(footLog->Count("CollisionEnter"), 1);
    // The ground's top, plus the foot's offset below the hero, plus the foot's radius: the hero
    // rests at 0.95.
    EXPECT_NEAR(hero->transform().Position().y, 0.5f + 0.25f + 0.2f, 0.03f);
}

TEST(Contacts, TriggersStayEveryStepAndExitWhenDisabledOrDestroyed) {
    PhysicsScene s;
    // Without gravity the ball stays at the centre of the zone, so no exit can come from its
    // falling out.
    s.world.SetGravity({0, 0});
    GameObject* zone = s.Box("Zone", {0, 0}, {4, 4});
    auto* zoneCollider = zone->GetComponent<Collider2D>();
    zoneCollider->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* ball = s.Ball("Ball", {0, 0}, 0.5f);
    // Keeps the ball awake, so the count of stays cannot depend on when it would have gone to
    // sleep.
    ball->GetComponent<Rigidbody2D>()->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    auto* ballLog = ball->AddComponent<ContactLog>();

    s.Step();
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 1);
    EXPECT_EQ(ballLog->Count("TriggerEnter"), 1);
    s.Step(3);
    // The step that reports the enter reports no stay, so the three steps after it give exactly
    // three.
    EXPECT_EQ(zoneLog->Count("TriggerStay"), 3);

    zoneCollider->SetEnabled(false);  // exits at once, not at the next step
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 1);
    EXPECT_EQ(ballLog->Count("TriggerExit"), 1);
    zoneCollider->SetEnabled(true);
    s.Step();
    EXPECT_EQ(zoneLog->Count("TriggerEnter"), 2);

    s.scene.Destroy(ball);
    s.Step();
    EXPECT_EQ(zoneLog->Count("TriggerExit"), 2);
    // The exit must still name the ball, although the ball was destroyed before the step.
    EXPECT_EQ(zoneLog->Last("TriggerExit")->other, "Ball");
}

// Destroys an object from within the enter callback, while contacts are still being reported. The
// victim may be the very object this component sits on, so nothing may be touched after the call.
struct DestroyOnLanding : Component {
    bool immediate = false;
    bool other = false;  // the ground instead of itself
    void OnCollisionEnter2D(const Collision2D& c) override {
        GameObject* victim = other ? c.gameObject : gameObject();
        if (immediate)
            scene().DestroyImmediate(victim);
        else
            scene().Destroy(victim);
    }
};

TEST(Contacts, ObjectsDestroyedInsideContactCallbacksAreSafe) {
    for (bool immediate : {false, true}) {
        SCOPED_TRACE(immediate ? "DestroyImmediate" : "Destroy");
        PhysicsScene s;
        // A Ref tests false once its object is gone, which a plain pointer could not tell; the
        // checks at the end rely on this.
        Ref<GameObject> ground = s.Box("Ground", {0, 0}, {10, 1});
        ground->AddComponent<ContactLog>();
        Ref<GameObject> selfDestroying = s.Ball("A", {-2, 1.f}, 0.25f);  // lands first
        selfDestroying->AddComponent<DestroyOnLanding>()->immediate = immediate;
        GameObject* groundBreaker = s.Ball("B", {0, 1.5f}, 0.25f);
        auto* breaker = groundBreaker->AddComponent<DestroyOnLanding>();
        breaker->immediate = immediate;
        breaker->other = true;
        // A and C start 0.25 above the ground and B starts 1 above it. C has therefore landed by
        // the time B destroys the ground, and must hear one enter and then one exit.
        auto* witnessLog = s.Ball("C", {2, 1.f}, 0.25f)->AddComponent<ContactLog>();

        s.Step(60);
        EXPECT_FALSE(selfDestroying);
        EXPECT_FALSE(ground);
        EXPECT_EQ(witnessLog->Count("CollisionEnter"), 1);
        EXPECT_EQ(witnessLog->Count("CollisionExit"), 1);       // the ground went from under it
        EXPECT_LT(groundBreaker->transform().Position().y, 0);  // falls on through
    }
}

// Made the size of the component it replaces, so that it is likely to get that one's memory.
struct HearsEnters : Component {
    // Fills the gap between the base class plus the counter and the full size of a HingeJoint2D.
    char fill[sizeof(HingeJoint2D) - sizeof(Component) - sizeof(int)];
    int enters = 0;
    void OnCollisionEnter2D(const Collision2D&) override { ++enters; }
};
// Padding or a change to HingeJoint2D could break the match, and the test would then lose its
// point without failing.
static_assert(sizeof(HearsEnters) == sizeof(HingeJoint2D));

TEST(Contacts, AComponentAddedInPlaceOfAnotherHearsContacts) {
    PhysicsScene s;
    s.Box("Ground", {0, 0}, {10, 1})->AddComponent<ContactLog>();
    // Its lowest point is at 0.4, a little inside the ground whose top is at 0.5, so the two touch
    // from the first step.
    GameObject* ball = s.Ball("Ball", {0, 0.9f}, 0.5f);
    HingeJoint2D* hinge = ball->AddComponent<HingeJoint2D>();
    // Switched off so that the joint does not hold the ball; the component is here only to be
    // replaced.
    hinge->SetEnabled(false);
    s.Step(3);  // touching: whether the ball's object listens is looked up
    ball->transform().localPosition = {0, 5};
    s.Step();
    s.scene.Destroy(hinge);
    // Gives the destruction a step to finish before the new component is made, so that the freed
    // memory can be used again. Anything remembered about the old component at that address would
    // then be wrong for the new one.
    s.Step();
    auto* ear = ball->AddComponent<HearsEnters>();
    s.Step(60);
    EXPECT_EQ(ear->enters, 1);
}

TEST(Contacts, LayersDecideWhoMeets) {
    using namespace PhysicsLayer;
    struct Case {
        const char* name;
        int moving, resting;
        bool meet;
    };
    // Drawing meets Forbidden and Default but not itself, while Default meets itself but not
    // Forbidden.
    const Case cases[] = {
        {"stroke in a forbidden area", Drawing, Forbidden, true},
        {"stroke over a platform", Drawing, Default, true},
        {"stroke over a stroke", Drawing, Drawing, false},
        {"body in a forbidden area", Default, Forbidden, false},
        {"body on a platform", Default, Default, true},
    };
    for (const Case& c : cases)
        for (auto type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
            // Both body types are run because a kinematic trigger over a static box gets no
            // contact from Box2D, whereas a dynamic one does. The layer rules have to agree on
            // both paths.
            SCOPED_TRACE(std::string(c.name) + (type == RigidbodyType2D::Kinematic ? ", kinematic" : ", dynamic"));
            PhysicsScene s;
            s.world.SetGravity({0, 0});
            s.Box("Resting", {0, 0}, {2, 2}, c.resting);
            // Covers x = 0 to 1, inside the resting box that spans -1 to 1, so only the layers can
            // keep the two from meeting.
            GameObject* mover = s.Box("Moving", {0.5f, 0}, {1, 1}, c.moving);
            mover->GetComponent<Collider2D>()->SetIsTrigger(true);
            mover->AddComponent<Rigidbody2D>()->SetBodyType(type);
            auto* log = mover->AddComponent<ContactLog>();
            s.Step(2);
            EXPECT_EQ(log->Count("TriggerEnter"), c.meet ? 1 : 0);
        }
}

TEST(Contacts, ChangingAnObjectsLayerRefiltersItsColliders) {
    for (auto type : {RigidbodyType2D::Kinematic, RigidbodyType2D::Dynamic}) {
        PhysicsScene s;
        s.world.SetGravity({0, 0});
        s.Box("Forbidden", {0, 0}, {2, 2}, PhysicsLayer::Forbidden);
        GameObject* stroke = s.Box("Stroke", {0, 0}, {1, 1}, PhysicsLayer::Drawing);
        stroke->GetComponent<Collider2D>()->SetIsTrigger(true);
        stroke->AddComponent<Rigidbody2D>()->SetBodyType(type);
        auto* log = stroke->AddComponent<ContactLog>();
        s.Step();
        ASSERT_EQ(log->Count("TriggerEnter"), 1);
        stroke->layer = PhysicsLayer::Default;  // the stroke is complete
        s.Step();
        // The stroke has not moved and still overlaps the box, so the exit can come only from the
        // new layer: Default does not meet Forbidden.
        EXPECT_EQ(log->Count("TriggerExit"), 1);
    }
}

}  // namespace
