/*
 * Checks the camera's mapping between pixels and world units, and which camera counts as the main
 * one. Screen pixels start at the top left with y down, while world y points up and the camera's
 * position maps to the middle of the screen. The screen size is shared by all cameras, so tests
 * set it before converting.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

using namespace engine;

TEST(Camera, ScreenAndWorldRoundTripAtPhoneSizes) {
    Scene scene;
    Camera* camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
    ASSERT_EQ(Camera::Main(), camera);
    for (Vec2 screen : {Vec2{540, 960}, Vec2{1080, 2340}}) {
        Camera::SetScreenSize(screen);
        for (Vec2 eye : {Vec2{0, 0}, Vec2{0.5f, 60}}) {
            camera->transform().localPosition = eye;
            // Two opposite corners and an uneven point off the centre, so a swapped or flipped
            // axis is not hidden by symmetry.
            for (Vec2 px : {Vec2{0, 0}, Vec2{screen.x, screen.y}, Vec2{123.5f, 777.25f}}) {
                Vec2 back = camera->WorldToScreen(camera->ScreenToWorld(px));
                EXPECT_NEAR(back.x, px.x, 1e-2) << screen.x << "x" << screen.y;
                EXPECT_NEAR(back.y, px.y, 1e-2) << screen.x << "x" << screen.y;
            }
            Vec2 centre = camera->ScreenToWorld(screen / 2);
            EXPECT_NEAR(centre.x, eye.x, 1e-4);
            EXPECT_NEAR(centre.y, eye.y, 1e-4);
        }
    }
    // Put back because the size is static and would otherwise carry over into later tests.
    Camera::SetScreenSize({540, 960});
}

TEST(Camera, ShowsTheDesignedViewAtNineBySixteen) {
    Scene scene;
    Camera* camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
    Camera::SetScreenSize({540, 960});
    Vec2 topLeft = camera->ScreenToWorld({0, 0});
    Vec2 bottomRight = camera->ScreenToWorld({540, 960});
    // The view is 12 units high, 6 each way from the centre, so half the width is 6 * 540 / 960 =
    // 3.375.
    EXPECT_NEAR(topLeft.x, -3.375f, 1e-4);
    EXPECT_NEAR(topLeft.y, 6, 1e-4) << "y points up: the top of the screen is +6";
    EXPECT_NEAR(bottomRight.x, 3.375f, 1e-4);
    EXPECT_NEAR(bottomRight.y, -6, 1e-4);
}

TEST(Camera, MainIsTheFirstEnabledCamera) {
    Scene scene;
    Camera* first = scene.CreateObject("A")->AddComponent<Camera>();
    Camera* second = scene.CreateObject("B")->AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), first);
    // Switching off the object is enough to pass its camera over; the component itself is not
    // touched.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), second);
    scene.DestroyImmediate(second->gameObject());
    // The first camera still exists but its object is inactive, so none is left to be the main
    // one.
    EXPECT_EQ(Camera::Main(), nullptr);
}
