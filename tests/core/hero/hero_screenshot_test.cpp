// The hero drawn through the real renderer at the phone's 540x960: its poses and its looks.
// Needs a display (xvfb-run in CI); skips without one. The pictures stay in the build folder
// (hero_poses.png, hero_poses_close*.png, hero_looks.png) to be looked at.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/StickmanController.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/Scene.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "prefabs/hero/HeroKind.h"
#include "progress/GameDataController.h"
#include "support/ScreenShot.h"

using namespace core;
using namespace items;
using namespace prefabs;
using namespace progress;

namespace {

using engine::Vec2;

constexpr engine::Color kBackground{248 / 255.f, 240 / 255.f, 208 / 255.f, 1};
constexpr engine::Color kGround = engine::Color::Hex(0xC68642);

class HeroScreenshot : public ::testing::Test {
protected:
    void SetUp() override {
        engine::SetStderrLogging(false);
        renderer = engine::Renderer::Create(scene, {.width = 540, .height = 960, .hidden = true, .vsync = false});
        engine::SetStderrLogging(true);
        if (!renderer) GTEST_SKIP() << "no display";
        camera = scene.CreateObject("Main Camera")->AddComponent<engine::Camera>();
        camera->backgroundColor = kBackground;
        GameDataController::gameData = GameData{};
    }
    void TearDown() override { GameDataController::gameData = GameData{}; }

    // A hero with that look standing at `feet`, posed as `state` is `seconds` into its clip.
    engine::GameObject* Hero(Vec2 feet, int body, int hat, const std::string& state, float seconds, bool left = false) {
        GameDataController::gameData.currentBody = body;
        GameDataController::gameData.currentHat = hat;
        engine::GameObject* hero = scene.Instantiate(prefabs::Nubbo());
        hero->transform().SetPosition(feet + Vec2{0, 0.65f});
        auto* stickman = hero->GetComponentInChildren<StickmanController>(true);
        if (left) stickman->objStick->transform().localScale = {-1, 1};
        stickman->animator->Play(state);
        stickman->animator->Advance(seconds);
        return hero;
    }
    void Ground(float y, float width = 7) {
        auto* sprite = scene.CreateObject("Ground")->AddComponent<engine::SpriteRenderer>();
        sprite->transform().localPosition = {0, y - 0.2f};
        sprite->size = {width, 0.4f};
        sprite->color = kGround;
    }
    void Bag(Vec2 at, bool bubble) {
        engine::GameObject* bag = scene.Instantiate(items::templates::Bag());
        bag->transform().SetPosition(at);
        if (bubble) bag->transform().Find("Bubble")->gameObject()->SetActive(true);
    }

    // Saves the frame and reads it back.
    void Shoot(const std::string& name) {
        ASSERT_TRUE(shot.Take(*renderer, std::string(NUBBO_BINARY_DIR) + "/" + name));
    }
    engine::Color At(Vec2 world) const { return shot.At(camera->WorldToScreen(world)); }
    static bool Near(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 0.05f && std::abs(a.g - b.g) < 0.05f && std::abs(a.b - b.b) < 0.05f;
    }

    engine::Scene scene;
    std::unique_ptr<engine::Renderer> renderer;
    engine::Camera* camera = nullptr;
    testsupport::ScreenShot shot;
};

}  // namespace

TEST_F(HeroScreenshot, PosesReadAtPhoneSize) {
    // Top row: the calm states; middle: the endings; bottom: the bag, dry and in its bubble.
    const float top = 2.2f, middle = -1.6f;
    Ground(top);
    Ground(middle);
    Hero({-2.6f, top}, 0, 0, "idle", 0);
    Hero({-1.3f, top}, 1, 1, "idle1", 0.5f);
    Hero({0, top}, 3, 3, "idle3", 0.45f);
    Hero({1.3f, top}, 8, 4, "walk", 0);
    Hero({2.6f, top}, 10, 8, "water", 0.5f, true);
    Hero({-2.4f, middle}, 2, 5, "win", 0.4f);
    Hero({-0.8f, middle}, 11, 2, "lose", 1.2f);
    GameDataController::gameData.ListSplatter = {SplatterData{{-1, -2}, {1, 1, 1}, {0, 0, 40}, {1, 1, 1, 0.6f}}};
    Hero({0.8f, middle}, 7, 14, "blood", 1.2f);
    GameDataController::gameData.ListSplatter.clear();
    Hero({2.4f, middle}, 5, 16, "sad", 0.6f, true);
    Bag({-1, -4.5f}, false);
    Bag({1, -4.5f}, true);
    Shoot("hero_poses.png");

    // The idle hero's face is white inside a dark rim, and its body is dark below it.
    EXPECT_TRUE(Near(At({-2.6f, top + 0.97f}), engine::Color::Hex(0xF8F6EF)));
    EXPECT_FALSE(Near(At({-2.6f, top + 0.42f}), kBackground));
    // The heroes stand on the ground, not in it: just above it is still the figure's legs or air.
    EXPECT_TRUE(Near(At({-2.6f, top - 0.05f}), kGround));

    camera->orthographicSize = 2;
    camera->transform().localPosition = {-1.6f, middle + 0.6f};
    Shoot("hero_poses_close.png");
    camera->transform().localPosition = {-1.95f, top + 0.6f};
    Shoot("hero_poses_close_top.png");
}

TEST_F(HeroScreenshot, EveryLookOfTheRoulette) {
    // Body i with hat i, five a row; the last row mixes them the other way.
    for (int i = 0; i < 20; ++i) {
        const float feet = 4.3f - 2.3f * (i / 5);
        if (i % 5 == 0) Ground(feet);
        Hero({-2.6f + 1.3f * (i % 5), feet}, i, i, "idle", 0);
    }
    Shoot("hero_looks.png");
    // Hat 1 is the red cap, right above the first hero of the first row but one.
    EXPECT_TRUE(Near(At({-1.3f + 0.02f, 4.3f + 1.22f}), engine::Color::Hex(0xE5484D)));
}
