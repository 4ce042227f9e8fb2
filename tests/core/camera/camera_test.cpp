#include <gtest/gtest.h>

#include "core/CameraFollower.h"
#include "core/CameraScale.h"
#include "engine/scene/Scene.h"

using namespace core;

TEST(CameraScale, FitsNarrowScreensAndKeepsWideOnes) {
    struct Case {
        float w, h, expected;
    };
    for (Case c : {Case{1080, 1920, 6}, Case{1080, 2340, 6 * 1.21875f}, Case{1536, 2048, 6}, Case{540, 960, 6}}) {
        EXPECT_NEAR(CameraScale::FittedSize(6, {c.w, c.h}), c.expected, 1e-5) << c.w << "x" << c.h;
    }
}

TEST(CameraScale, AppliesToTheCameraOnItsFirstFrame) {
    engine::Scene scene;
    engine::Camera::SetScreenSize({1080, 2340});
    engine::GameObject* cam = scene.CreateObject("Main Camera");
    auto* camera = cam->AddComponent<engine::Camera>();
    cam->AddComponent<CameraScale>();
    scene.Tick(1.f / 60);
    EXPECT_NEAR(camera->orthographicSize, 7.3125f, 1e-5);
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
    EXPECT_EQ(cam->transform().Position(), engine::Vec2(0.5f, 7));
}
