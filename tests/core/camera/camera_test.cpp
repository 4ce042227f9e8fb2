/*
 * Checks the arithmetic that picks the camera's half-height, first as plain functions of screen
 * and level boxes, then through components on a ticking scene. Sizes are half the view's height in
 * world units, so a larger number shows more of the world and draws it smaller. The last test
 * covers the follower, which moves the camera and leaves its size alone.
 */
#include <gtest/gtest.h>

#include "core/CameraFollower.h"
#include "core/CameraScale.h"
#include "engine/scene/Scene.h"

using namespace core;

TEST(CameraScale, FitsNarrowScreensAndKeepsWideOnes) {
    struct Case {
        float w, h, expected;
    };
    // The width seen at 9:16 is kept on narrower screens: 2340 / 1920 = 1.21875, so 6 grows to
    // 7.3125 and the half-width stays 3.375. The 3:4 screen is wider than 9:16 and keeps 6.
    for (Case c : {Case{1080, 1920, 6}, Case{1080, 2340, 6 * 1.21875f}, Case{1536, 2048, 6}, Case{540, 960, 6}}) {
        EXPECT_NEAR(CameraScale::FittedSize(6, {c.w, c.h}), c.expected, 1e-5) << c.w << "x" << c.h;
    }
}

TEST(CameraScale, FramesALevelClearOfWhatCoversTheScreenGrowingTheViewOnly) {
    // A 1000-pixel square screen at 100 pixels a unit (half-height 5); the level's box spans
    // x -2..2 and y -4..3 around the eye, so its floor is drawn at pixel 900.
    const engine::Vec2 screen{1000, 1000};
    const engine::Rect level{-2, -4, 4, 7};
    struct Case {
        const char* what;
        engine::Rect covered;
        engine::Rect box;
        engine::Vec2 eye;
        float expected;
    };
    const engine::Rect wide{-4, -4, 8, 7};
    // The floor lies 4 units below the eye. To end at pixel 880, 380 below the centre, it needs 95
    // pixels a unit, and 500 / 95 = 1000 / 190. With the eye a unit higher it is 5 below, so 76
    // pixels a unit. The wide level's right edge, 4 units out, must fit in 300 pixels: 75 a unit.
    // The last strip would ask for a size of 100 and is held at 10.
    for (const Case& c : {
             Case{"a strip below the floor", {0, 950, 1000, 50}, level, {}, 5},
             Case{"a strip over the floor: the floor comes to its edge", {0, 880, 1000, 120}, level, {}, 1000 / 190.f},
             Case{"the same strip, the eye a unit higher", {0, 880, 1000, 120}, level, {0, 1}, 1000 / 152.f},
             Case{"a column beside a narrow level", {800, 0, 200, 1000}, level, {}, 5},
             Case{"the column beside a wide level", {800, 0, 200, 1000}, wide, {}, 1000 / 150.f},
             Case{"a corner the box passes by", {0, 0, 100, 100}, level, {}, 5},
             Case{"over the screen's centre: cannot be cleared", {400, 400, 200, 200}, level, {}, 5},
             Case{"at most twice the view", {0, 520, 1000, 480}, level, {}, 10},
         })
        EXPECT_NEAR(CameraScale::FramedSize(5, screen, c.eye, c.box, {c.covered}), c.expected, 1e-4) << c.what;
}

TEST(CameraScale, AppliesToTheCameraOnItsFirstFrame) {
    engine::Scene scene;
    engine::Camera::SetScreenSize({1080, 2340});
    engine::GameObject* cam = scene.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    cam->AddComponent<CameraScale>();
    scene.Tick(1.f / 60);
    EXPECT_NEAR(camera->orthographicSize, 7.3125f, 1e-5);
    // Scaling the result a second time would give about 8.91.
    scene.Tick(1.f / 60);  // once only
    EXPECT_NEAR(camera->orthographicSize, 7.3125f, 1e-5);
}

TEST(CameraFollower, KeepsItsOffsetFromTheFollowedNode) {
    engine::Scene scene;
    engine::GameObject* cam = scene.CreateObject("Main Camera");
    cam->transform().localPosition = {0.5f, 2};
    auto* follower = cam->AddComponent<CameraFollower>();
    engine::GameObject* target = scene.CreateObject("Target");
    follower->_follower = target;
    follower->GameStart();
    scene.Tick(1.f / 60);
    EXPECT_EQ(cam->transform().Position(), engine::Vec2(0.5f, 2));  // a still node leaves it
    target->transform().localPosition = {3, 5};
    scene.Tick(1.f / 60);
    // Only the height follows: 2 + 5 = 7, while x stays at 0.5 although the target moved 3
    // sideways.
    EXPECT_EQ(cam->transform().Position(), engine::Vec2(0.5f, 7));
}
