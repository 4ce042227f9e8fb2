// The drawn shapes as the player sees them: one shape in each fill material, and the warning
// line of a stroke stuck in a platform. The pictures are kept under the build directory
// (screenshots/drawing_*.png) to be looked at; the checks sample them.
#include <SDL2/SDL.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "DrawFixture.h"
#include "drawing/DrawMaterials.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/ScreenShot.h"

using namespace drawing;
using namespace play;

using engine::Color;
using engine::Vec2;

namespace {

class DrawingScreenshotTest : public DrawFixture {
protected:
    void SetUp() override {
        renderer = engine::Renderer::Create(scene, {.width = 540, .height = 960, .hidden = true, .vsync = false});
        if (!renderer) GTEST_SKIP() << "no display";
        camera->backgroundColor = kBackground;
        physics.SetGravity({0, 0});  // the shapes stay where they are drawn
    }

    // Saves the frame under the build directory and loads it back for sampling.
    void Shoot(const std::string& name) {
        std::filesystem::path dir = std::filesystem::path(NUBBO_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        ASSERT_TRUE(shot.Take(*renderer, (dir / ("drawing_" + name + ".png")).string()));
    }
    Color At(Vec2 world) const { return shot.At(camera->WorldToScreen(world)); }
    static float Difference(Color a, Color b) {
        return std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b);
    }

    static constexpr Color kBackground = Color::Hex(0xF8F0D0);
    std::unique_ptr<engine::Renderer> renderer;
    testsupport::ScreenShot shot;
};

// A rounded blob round `centre`, as a finger would go round it.
std::vector<Vec2> Blob(Vec2 centre) {
    std::vector<Vec2> points;
    for (int k = 0; k <= 40; ++k) {
        float a = 2 * 3.14159265f * k / 40;
        float r = 0.85f + 0.15f * std::sin(3 * a);
        points.push_back(centre + Vec2{1.3f * r * std::cos(a), r * std::sin(a)});
    }
    return points;
}

TEST_F(DrawingScreenshotTest, EveryFillMaterialTilesItsShape) {
    std::vector<Vec2> centres;
    for (int i = 0; i < DrawMaterials::kCount; ++i) {
        play::PlayState::Edit().drawStyle = i;
        centres.push_back({i % 2 ? 1.6f : -1.6f, 4.6f - 2.3f * (i / 2)});
        Stroke(Blob(centres.back()));
        Wait(0.15f);
    }
    ASSERT_EQ(draw->placedShapeCount, DrawMaterials::kCount);
    Shoot("materials");
    for (int i = 0; i < DrawMaterials::kCount; ++i) {
        // Away from the outline, the fill is the material's own pattern at that point.
        int matching = 0;
        for (Vec2 d : {Vec2{0, 0}, Vec2{0.4f, 0.2f}, Vec2{-0.4f, -0.2f}, Vec2{0.3f, -0.3f}, Vec2{-0.3f, 0.3f}}) {
            Vec2 p = centres[i] + d;
            Color seen = At(p);
            EXPECT_GT(Difference(seen, kBackground), 0.05f) << "material " << i << " leaves the background showing";
            matching += Difference(seen, DrawMaterials::ColorAt(i, p.x, -p.y)) < 0.3f;
        }
        EXPECT_GE(matching, 3) << "material " << i;
        EXPECT_LT(Difference(At(centres[i] + Vec2{1.3f * 0.85f, 0}), DrawMaterials::OutlineColor(i)), 0.3f)
            << "outline of material " << i;
    }
}

TEST_F(DrawingScreenshotTest, WarningLineRunsRedFromTheStuckStrokeToTheFinger) {
    Platform({0, 0}, {2, 0.6f})->AddComponent<engine::SpriteRenderer>()->size = {2, 0.6f};
    Down({-2.5f, -1});
    for (float y = -0.9f; y <= 1.51f; y += 0.1f) Move({-2.5f, y});
    for (float x = -2.4f; x <= -0.39f; x += 0.1f) Move({x, 1.5f});
    for (float y = 1.4f; y >= -0.51f; y -= 0.1f) Move({-0.4f, y});  // down through the platform
    Move({1.5f, -1.5f});
    ASSERT_TRUE(drawing.warning->IsShowingWarning());
    Shoot("warning");
    Vec2 from = drawing.warning->_linerenderer->points.front();
    Vec2 to = drawing.warning->_linerenderer->points.back();
    EXPECT_NEAR(to.x, 1.5f, 0.02f);
    Color middle = At(Vec2::Lerp(from, to, 0.75f));
    EXPECT_LT(Difference(middle, Color::Red()), 0.25f) << middle.r << " " << middle.g << " " << middle.b;
}

}  // namespace
