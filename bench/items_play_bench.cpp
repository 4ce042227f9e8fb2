// Frames of a played level against real time: the level holding every kind of level object
// (the item fixtures' Level20) with 20 drawn shapes piled in it, stepped headless at 60 frames a
// second. The ratio printed at the end is simulated time over the real time it took (how many
// times faster than real time the level plays).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

#include "RatioReporter.h"
#include "app/PlaySession.h"
#include "core/GameController.h"
#include "drawing/StrokeController.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Resources.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/EventListener.h"
#include "foundation/OfflineData.h"
#include "loader/LevelManager.h"
#include "play/PlayEvents.h"
#include "progress/Constant.h"
#include "ui/MenuInGame.h"

using namespace app;
using namespace foundation;
using namespace play;
using namespace progress;
using namespace ui;

namespace {

constexpr float kFrame = 1.f / 60;
constexpr int kShapes = 20;
constexpr int kShowcaseLevel = 20;

struct PlayedLevel {
    PlayedLevel() : store(std::filesystem::temp_directory_path() / "items_play_bench.db") {
        foundation::OfflineData::Use(&store);
        engine::Resources::SetRoots(
            {std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/fixtures/items"});
        engine::Camera::SetScreenSize({540, 960});
        scene.AddSystem(&input);
        world = std::make_unique<engine::PhysicsWorld>(scene);
        session.emplace(scene);
        for (int i = 0; i < 60 && !MenuInGame::Instance(); ++i) scene.Tick(kFrame);
        Constant::SetIS_DESTRUCTIVE(false);
        session->game->OnPlayGame(kShowcaseLevel);
        for (int i = 0; i < 120 && !session->loader->isLoadingDone; ++i) scene.Tick(kFrame);
        Seconds(1);
        // The level is played on for as long as the benchmark runs: the play controller stops
        // hearing outcomes, so no falling boulder or bee ends it and every shape can be drawn.
        for (auto* heard : session->game->gameObject()->GetComponents<EnabledEventListener<play::OutcomeReport>>())
            heard->SetEnabled(false);
        // Each shape is drawn up high and falls into the level before the next one.
        for (int i = 0; i < kShapes; ++i) {
            DrawSquare({-0.9f + 0.6f * (i % 4), 5.4f}, 0.35f);
            Seconds(0.4);
        }
    }
    ~PlayedLevel() {
        session.reset();
        world.reset();
        engine::Resources::SetRoots({});
        foundation::OfflineData::Use(nullptr);
    }
    void Seconds(float seconds) {
        for (int i = 0; i < std::lround(seconds / kFrame); ++i) scene.Tick(kFrame);
    }
    void DrawSquare(engine::Vec2 at, float side) {
        const engine::Camera* camera = session->camera;
        const float h = side / 2;
        const engine::Vec2 corners[] = {at + engine::Vec2{-h, -h}, at + engine::Vec2{h, -h}, at + engine::Vec2{h, h},
                                        at + engine::Vec2{-h, h}};
        input.InjectPointerDown(camera->WorldToScreen(corners[0]));
        scene.Tick(kFrame);
        for (int edge = 0; edge < 4; ++edge)
            for (int k = 1; k <= 5; ++k) {
                input.InjectPointerMove(
                    camera->WorldToScreen(engine::Vec2::Lerp(corners[edge], corners[(edge + 1) % 4], k / 5.f)));
                scene.Tick(kFrame);
            }
        input.InjectPointerUp();
        scene.Tick(kFrame);
    }

    engine::KeyValueStore store;
    engine::Input input;
    engine::Scene scene;
    std::unique_ptr<engine::PhysicsWorld> world;
    std::optional<PlaySession> session;
};

void PlayFrames(benchmark::State& state) {
    PlayedLevel level;
    state.counters["shapes"] = static_cast<double>(level.session->draw->DrawObjects().size());
    for (auto _ : state) level.scene.Tick(kFrame);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PlayFrames)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter;
    if (!RunWith(reporter, argc, argv)) return 1;
    if (!reporter.Has("PlayFrames")) return 0;
    const double microseconds = reporter.realTime["PlayFrames"];
    std::printf("PlayFrames: %.1f us a frame, %.0f simulated frames a second, %.1f times real time\n", microseconds,
                1e6 / microseconds, (kFrame * 1e6) / microseconds);
    return 0;
}
