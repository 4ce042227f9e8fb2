/*
 * Checks where objects are drawn when frames and physics steps do not line up. Scene::Tick
 * advances by one frame's time and runs the fixed steps that have come due, so a frame may have
 * none. DrawnLocalToWorld then gives a place between the last two steps, while the transform's own
 * position stays at the simulated one. The tests compare the two for bodies that move, turn or are
 * put somewhere else, and for objects that physics does not move, where both must be equal.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>

#include "physics_scene.h"

using namespace engine;
using namespace engine::test;

namespace {

constexpr float kFrame = 1.f / 60;

// Uses only the translation of the drawn matrix, so turning an object about its own origin does
// not change the result.
Vec2 DrawnPosition(const GameObject* o) {
    Affine m = o->transform().DrawnLocalToWorld();
    return {m.tx, m.ty};
}

// Slides its kinematic body right at 1 m/s, the way game code steers one.
struct Slider : Component {
    void FixedUpdate() override {
        auto* body = GetComponent<Rigidbody2D>();
        // Starts from the simulated position, not the drawn one, which lags behind. With a step of
        // 0.02 s this adds 0.02 m per step.
        body->MovePosition(body->Position() + Vec2{scene().time.fixedDeltaTime, 0});
    }
};

// Puts its object somewhere in the frame's Update, after the steps and before drawing.
struct Teleporter : Component {
    std::optional<Vec2> to;
    void Update() override {
        if (to) transform().SetPosition(*to);
        // Cleared after use, so the object is moved once and later frames leave it to the physics.
        to.reset();
    }
};

}  // namespace

TEST(DrawnMotion, AMovingBodyIsDrawnSomewhereNewOnEveryFrameWhileLogicReadsTheSteps) {
    struct Case {
        const char* name;
        std::function<GameObject*(PhysicsScene&)> make;
        // Picks the coordinate that has to change: y for the falling ball, x for the slider.
        float Vec2::*axis;
    };
    const Case cases[] = {
        {"falling",
         [](PhysicsScene& s) {
             return s.Ball("Ball", {0, 10}, 0.5f);
         },
         &Vec2::y},
        {"kinematic moved by MovePosition",
         [](PhysicsScene& s) {
             GameObject* o = s.Ball("Slider", {0, 0}, 0.5f);
             o->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
             o->AddComponent<Slider>();
             return o;
         },
         &Vec2::x},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsScene s;
        GameObject* o = c.make(s);
        auto* body = o->GetComponent<Rigidbody2D>();
        s.scene.Tick(kFrame);
        // Two frames last 0.033 s, which is past the first step at 0.02 s, so there is motion to
        // draw from here on.
        s.scene.Tick(kFrame);  // under way
        Vec2 drawn = DrawnPosition(o);
        Vec2 real = o->transform().Position();
        int framesWithoutAStep = 0;
        for (int frame = 0; frame < 60; ++frame) {
            s.scene.Tick(kFrame);
            Vec2 nextDrawn = DrawnPosition(o), nextReal = o->transform().Position();
            EXPECT_GT(std::abs(nextDrawn.*c.axis - drawn.*c.axis), 1e-4f) << "frame " << frame;
            // The simulated position changes only in a step, so an unchanged one marks a frame
            // that ran none. The drawn position must move on such frames too.
            framesWithoutAStep += nextReal == real;
            EXPECT_EQ(nextReal, body->Position()) << "logic reads the simulated place";
            drawn = nextDrawn;
            real = nextReal;
        }
        // Sixty frames last one second and hold 50 steps of 0.02 s. A frame is shorter than a step
        // and so runs one at most, which leaves 10 frames without any.
        EXPECT_EQ(framesWithoutAStep, 10) << "one frame in six has no step";
    }
}

TEST(DrawnMotion, ATurningBodyCarriesItsChildrenAlongTheDrawnTurn) {
    PhysicsScene s;
    s.world.SetGravity({0, 0});
    GameObject* wheel = s.Ball("Wheel", {1, 2}, 0.5f);
    wheel->GetComponent<Rigidbody2D>()->SetAngularVelocity(90);
    // Without drag the wheel keeps its 90 degrees per second, which is 1.8 degrees in each step of
    // 0.02 s.
    wheel->GetComponent<Rigidbody2D>()->SetAngularDrag(0);
    GameObject* rim = s.scene.CreateObject("Rim", &wheel->transform());
    rim->transform().localPosition = {1, 0};
    s.Step(3);
    s.scene.Tick(0.01f);  // half way to the next step
    Affine drawnWheel = wheel->transform().DrawnLocalToWorld();
    float drawnTurn = std::atan2(drawnWheel.b, drawnWheel.a) * kRadToDeg;
    // After three steps the wheel stands at 5.4 degrees. The tick of 0.01 s is too short for
    // another step, so it is drawn half a step back, at about 4.5.
    EXPECT_NEAR(drawnTurn, wheel->transform().Rotation() - 0.9f, 0.05f) << "half a step of 1.8 degrees behind";
    Vec2 drawnRim = DrawnPosition(rim);
    Vec2 expected = drawnWheel.Apply({1, 0});
    EXPECT_NEAR(drawnRim.x, expected.x, 1e-5f);
    EXPECT_NEAR(drawnRim.y, expected.y, 1e-5f);
    // Guards against a rim that follows the simulated wheel, which the tolerances above might not
    // make plain.
    EXPECT_NE(drawnRim, rim->transform().Position());
}

TEST(DrawnMotion, ABodyPutSomewhereIsDrawnThereOnTheNextFrame) {
    const Vec2 there{5, 20};
    struct Case {
        const char* name;
        std::function<GameObject*(PhysicsScene&, GameObject* ball)> put;  // returns what to look at
    };
    const Case cases[] = {
        {"Transform set by code",
         [&](PhysicsScene&, GameObject* ball) {
             ball->transform().SetPosition(there);
             return ball;
         }},
        {"Rigidbody2D position set",
         [&](PhysicsScene&, GameObject* ball) {
             ball->GetComponent<Rigidbody2D>()->SetPosition(there);
             return ball;
         }},
        {"moved in Update",
         [&](PhysicsScene&, GameObject* ball) {
             ball->GetComponent<Teleporter>()->to = there;
             return ball;
         }},
        {"switched off, moved and on again",
         [&](PhysicsScene&, GameObject* ball) {
             ball->SetActive(false);
             ball->transform().SetPosition(there);
             ball->SetActive(true);
             return ball;
         }},
        {"newly made", [&](PhysicsScene& s, GameObject*) { return s.Ball("New", there, 0.5f); }},
    };
    // The frame after the move runs no step, or one.
    for (float nextFrame : {0.005f, 0.015f}) {
        // The scene is already 0.01 s into a step when the move happens. Another 0.005 s stays
        // short of 0.02 and runs no step; another 0.015 s passes it and runs one.
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (nextFrame < 0.01f ? ", no step" : ", a step"));
            PhysicsScene s;
            GameObject* ball = s.Ball("Ball", {0, 0}, 0.5f);
            ball->AddComponent<Teleporter>();
            s.Step(10);
            s.scene.Tick(0.01f);  // drawn between steps
            GameObject* looked = c.put(s, ball);
            s.scene.Tick(nextFrame);
            // The put function may return an object other than the ball, as the newly made case
            // does, so the check follows what it returned.
            Vec2 drawn = DrawnPosition(looked), real = looked->transform().Position();
            // Between where it was put and where the simulation has it since: never on the way from before.
            EXPECT_LE(Vec2::Distance(drawn, there), Vec2::Distance(real, there) + 1e-5f);
            // The old place is more than 20 m away, so even a slight blend with it would break
            // this bound.
            EXPECT_LT(Vec2::Distance(drawn, there), 0.05f) << "within a step's travel";
        }
    }
}

TEST(DrawnMotion, WhatPhysicsDoesNotMoveIsDrawnWhereItIs) {
    PhysicsScene s;
    GameObject* platform = s.Box("Platform", {0, 0}, {4, 0.5f});
    auto* fixed = platform->AddComponent<Rigidbody2D>();
    fixed->SetBodyType(RigidbodyType2D::Static);
    GameObject* ball = s.Ball("Ball", {0, 5}, 0.5f);
    auto* body = ball->GetComponent<Rigidbody2D>();
    for (int frame = 0; frame < 30; ++frame) {
        platform->transform().localPosition.x += 0.1f;  // a static body moved by a script
        s.scene.Tick(kFrame);
        // Compared exactly: a static body has no motion to smooth, and any lag behind the script's
        // 0.1 per frame would show.
        EXPECT_EQ(DrawnPosition(platform), platform->transform().Position()) << "frame " << frame;
    }
    body->SetSimulated(false);
    s.scene.Tick(kFrame);
    EXPECT_EQ(DrawnPosition(ball), ball->transform().Position()) << "out of the simulation";
    body->SetSimulated(true);
    s.Step();
    s.scene.Tick(0.01f);
    // Stops the test if the ball is not drawn between steps here, since the check after the body's
    // destruction would then prove nothing.
    ASSERT_NE(DrawnPosition(ball), ball->transform().Position()) << "drawn between steps again";
    s.scene.Destroy(body);
    s.scene.Tick(0.01f);
    EXPECT_EQ(DrawnPosition(ball), ball->transform().Position()) << "its body destroyed";
}
