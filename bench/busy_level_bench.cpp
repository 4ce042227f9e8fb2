// Simulated frames against real time on a busy level: every kind of level object (the fixture
// bench/fixtures/Levels/Level1.json) and 20 drawn shapes falling onto it. One iteration is one
// whole frame of the play session (updates, physics, sequences, tweens), no drawing; the ratio
// printed is how many times faster than real time the game simulates that level.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "RatioReporter.h"
#include "app/PlaySession.h"
#include "drawing/DrawObjectPrefab.h"
#include "drawing/DrawnShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "leveldata/LevelDataJson.h"
#include "loader/LevelManager.h"

using namespace app;
using namespace drawing;
using namespace foundation;
using namespace leveldata;
using namespace loader;

namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kShapes = 20;

std::string FixtureText() {
    std::ifstream in(std::filesystem::path(__FILE__).parent_path() / "fixtures/Levels/Level1.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A 0.6 square outline at `corner` (its top left), a point every 0.1.
std::vector<engine::Vec2> Square(engine::Vec2 corner) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < 6; ++i) points.push_back(corner + engine::Vec2{0.1f * i, 0});
    for (int i = 0; i < 6; ++i) points.push_back(corner + engine::Vec2{0.6f, -0.1f * i});
    for (int i = 0; i < 6; ++i) points.push_back(corner + engine::Vec2{0.6f - 0.1f * i, -0.6f});
    for (int i = 0; i < 6; ++i) points.push_back(corner + engine::Vec2{0, -0.6f + 0.1f * i});
    return points;
}

struct BusyLevel {
    BusyLevel() : store(std::filesystem::temp_directory_path() / "busy_level_bench.db") {
        foundation::OfflineData::Use(&store);
        world = std::make_unique<engine::PhysicsWorld>(scene);
        session = std::make_unique<PlaySession>(scene);
        LevelManager* loader = session->loader;
        std::optional<LevelData> level = ParseLevelData(FixtureText(), "busy level");
        if (!level) return;
        loader->_levelData = *level;
        loader->BuildPlatforms();
        loader->BuildLevelObjects();
        engine::Prefab prefab = DrawObjectPrefab();
        // Drawn in the sky above the level, one after the other, each released and left to fall.
        for (int k = 0; k < kShapes; ++k) {
            auto* shape = scene.Instantiate(prefab)->GetComponent<drawing::DrawnShape>();
            std::vector<engine::Vec2> outline = Square({-2.6f + 1.1f * (k % 5), 6.5f + 1.1f * (k / 5)});
            for (engine::Vec2 p : outline) shape->AddPoint(p, false);
            shape->AddPoint(outline.back(), false);
            scene.Tick(kFrame);
            shape->CompleteDraw(true);
            for (int frame = 0; frame < 12; ++frame) scene.Tick(kFrame);
            if (auto* body = shape->GetComponent<engine::Rigidbody2D>();
                body && body->BodyType() == engine::RigidbodyType2D::Dynamic)
                ++placed;
        }
    }
    ~BusyLevel() {
        session.reset();
        world.reset();
        foundation::OfflineData::Use(nullptr);
    }

    engine::KeyValueStore store;
    engine::Scene scene;
    std::unique_ptr<engine::PhysicsWorld> world;
    std::unique_ptr<PlaySession> session;
    int placed = 0;
};

void BM_BusyLevelFrame(benchmark::State& state) {
    BusyLevel level;
    for (auto _ : state) level.scene.Tick(kFrame);
    state.counters["shapes_placed"] = level.placed;
    state.counters["bodies"] = level.world->Box2D().GetBodyCount();
}
BENCHMARK(BM_BusyLevelFrame)->Unit(benchmark::kMicrosecond)->Iterations(600);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter;
    if (!RunWith(reporter, argc, argv)) return 1;
    if (reporter.Has("BM_BusyLevelFrame"))
        std::printf("busy level simulated against real time: ratio %.1f\n",
                    kFrame * 1e6 / reporter.realTime["BM_BusyLevelFrame"]);
    return 0;
}
