// CPU time of building the largest shipped level (by number of placed objects) the way the
// loader's sequence does it, with the designed waits left out: the platforms step and the
// everything-else step, called directly. Clearing between builds is not timed.
//
// Baseline: parsing the same level file, the step before building. BuildAndFirstStep adds the
// first physics step after the build, which gives every collider its Box2D shapes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/PlaySession.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "leveldata/LevelDataJson.h"
#include "loader/LevelManager.h"

using namespace app;
using namespace foundation;
using namespace leveldata;
using namespace loader;

namespace {

size_t ObjectCount(const LevelData& d) {
    size_t mice = 0;
    for (const CannonObject& c : d.listCannonObject) mice += c.listMouseObjects.size();
    return 2 + mice + d.listStars.size() + d.listPlatform.size() + d.listPlatformCircleTiny.size() +
           d.listPlatformCircleSmall.size() + d.listPlatformCircleMedium.size() + d.listObstacleSmall.size() +
           d.listObstacleMedium.size() + d.listObstacleStickMedium.size() + d.listObstacleRecMedium.size() +
           d.listCannonObject.size() + d.listSeesawObject.size() + d.listWindObject.size() +
           d.listForbiddenObject.size() + d.listBalloonObject.size() + d.listSpikeObject.size() +
           d.listDynamite.size() + d.listTeleport.size() + d.listBee.size() + d.listBouncy.size() + d.listNail.size() +
           d.listRocket.size() + d.listRope.size();
}

struct Largest {
    std::string name;
    std::string text;
    LevelData level;
};

const Largest& LargestShippedLevel() {
    static const Largest largest = [] {
        engine::Resources::SetRoots({std::filesystem::path(__FILE__).parent_path().parent_path() / "assets/Resources"});
        Largest best;
        for (int n = 1; n <= 200; ++n)
            for (bool destructive : {false, true}) {
                std::string name = LevelResourceName(n, destructive);
                std::optional<std::string> text = engine::Resources::LoadText(name);
                if (!text) continue;
                std::optional<LevelData> level = ParseLevelData(*text, name);
                if (level && ObjectCount(*level) > ObjectCount(best.level)) best = {name, *text, *level};
            }
        return best;
    }();
    return largest;
}

// A play session whose loader holds the largest level.
struct BuildScene {
    BuildScene() : store(std::filesystem::temp_directory_path() / "level_build_bench.db") {
        foundation::OfflineData::Use(&store);
        world = std::make_unique<engine::PhysicsWorld>(scene);
        session = std::make_unique<PlaySession>(scene);
        loader = session->loader;
        loader->_levelData = LargestShippedLevel().level;
        Build();  // paints the pictures once, as the first level of a run does
        loader->LevelDesignClearAll();
    }
    ~BuildScene() {
        session.reset();
        world.reset();
        foundation::OfflineData::Use(nullptr);
    }
    void Build() {
        loader->BuildPlatforms();
        loader->BuildLevelObjects();
    }

    engine::KeyValueStore store;
    engine::Scene scene;
    std::unique_ptr<engine::PhysicsWorld> world;
    std::unique_ptr<PlaySession> session;
    LevelManager* loader = nullptr;
};

void BM_ParseLevel(benchmark::State& state) {
    const Largest& largest = LargestShippedLevel();
    for (auto _ : state) benchmark::DoNotOptimize(ParseLevelData(largest.text, largest.name));
    state.SetLabel(largest.name);
}

void BM_BuildLevel(benchmark::State& state) {
    BuildScene s;
    for (auto _ : state) {
        s.Build();
        state.PauseTiming();
        s.loader->LevelDesignClearAll();
        state.ResumeTiming();
    }
    state.SetLabel(LargestShippedLevel().name + ", " + std::to_string(ObjectCount(LargestShippedLevel().level)) +
                   " placed objects");
}

void BM_BuildAndFirstStep(benchmark::State& state) {
    BuildScene s;
    for (auto _ : state) {
        s.Build();
        s.world->OnFixedStep(s.scene.time.fixedDeltaTime);
        state.PauseTiming();
        s.loader->LevelDesignClearAll();
        state.ResumeTiming();
    }
}

}  // namespace

BENCHMARK(BM_ParseLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildLevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildAndFirstStep)->Unit(benchmark::kMicrosecond);
