// Cost of drawing. Offering points: a stroke of n points is built point by point, the object's
// own work only (commit, repeat check, live crossing test), and then with a whole frame after
// every point (the edge collider rebuilt, the physics step finding what the stroke overlaps),
// as in play; the time is per offered point. The object's own work looks only at the segments
// near the new one, so its per-point cost at 2000 points should stay close to that at 200; the
// frame's part still rebuilds the whole edge chain in Box2D every step.
// Completion: a 1000-point outline is released during a frame's updates, as the controller
// does, and run frame by frame until it is placed; the reported time is the slowest of those
// frames (closing test, sweep and polygon pieces, then the Box2D fixtures, then the fill mesh
// and the falling body), to hold against the 16.7 ms of a frame. The release checks and the fill mesh are also timed
// alone.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "drawing/ColliderToMesh.h"
#include "drawing/DrawMaterials.h"
#include "drawing/DrawObjectPrefab.h"
#include "drawing/DrawingSetup.h"
#include "drawing/DrawnShape.h"
#include "drawing/StrokeController.h"
#include "drawing/StrokeGeometry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

using namespace drawing;

namespace {

using ::drawing::DrawnShape;
using engine::Vec2;

constexpr float kFrame = 1.f / 60;

// A wavy stroke to the right, points 0.06 apart: it never runs back over itself.
std::vector<Vec2> WavyStroke(int n) {
    std::vector<Vec2> points;
    for (int i = 0; i < n; ++i) {
        float x = 0.06f * i;
        points.push_back({x, 0.3f * std::sin(x)});
    }
    return points;
}

// A simple flower-shaped outline of n points.
std::vector<Vec2> FlowerOutline(int n) {
    std::vector<Vec2> points;
    for (int i = 0; i < n; ++i) {
        double a = 2 * 3.14159265358979 * i / n;
        double r = 2 + 0.6 * std::sin(9 * a);
        points.push_back({float(r * std::cos(a)), float(r * std::sin(a))});
    }
    return points;
}

// Lifts the finger during a frame's updates, where the drawing controller does it in play.
class Release : public engine::Component {
public:
    DrawnShape* shape = nullptr;
    void Update() override {
        if (shape) shape->CompleteDraw(true);
        shape = nullptr;
    }
};

struct DrawScene {
    engine::Scene scene;
    engine::PhysicsWorld physics{scene};
    ::drawing::DrawingObjects drawing = ::drawing::BuildDrawing(scene);
    engine::Prefab prefab = DrawObjectPrefab();
    Release* release = scene.CreateObject("Release")->AddComponent<Release>();

    DrawScene() {
        // The materials are painted once per run; keep that out of every timing.
        DrawMaterials::Register(engine::TextureCache::Main());
        drawing.controller->GameStart();
        scene.Tick(kFrame);
    }
    DrawnShape* NewObject() {
        return scene.Instantiate(prefab, &drawing.container->transform())->GetComponent<DrawnShape>();
    }
    void Clear() {
        drawing.controller->ClearAllDrawObject();
        scene.Tick(kFrame);
    }
};

void SetPerPoint(benchmark::State& state, int n) {
    state.counters["per_point"] =
        benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_OfferPoint(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    std::vector<Vec2> stroke = WavyStroke(n);
    DrawScene world;
    for (auto _ : state) {
        DrawnShape* object = world.NewObject();
        for (Vec2 p : stroke) object->AddPoint(p, false);
        benchmark::DoNotOptimize(object->TotalPoint());
        state.PauseTiming();
        world.Clear();
        state.ResumeTiming();
    }
    SetPerPoint(state, n);
}
BENCHMARK(BM_OfferPoint)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_OfferPointWithCollider(benchmark::State& state) {
    int n = static_cast<int>(state.range(0));
    std::vector<Vec2> stroke = WavyStroke(n);
    DrawScene world;
    for (auto _ : state) {
        DrawnShape* object = world.NewObject();
        for (Vec2 p : stroke) {
            object->AddPoint(p, false);
            world.scene.Tick(kFrame);
        }
        state.PauseTiming();
        world.Clear();
        state.ResumeTiming();
    }
    SetPerPoint(state, n);
}
BENCHMARK(BM_OfferPointWithCollider)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ReleaseChecks1000(benchmark::State& state) {
    std::vector<Vec2> outline = FlowerOutline(1000);
    std::vector<Vec2> closed = outline;
    closed.push_back(outline.front());
    for (auto _ : state) {
        bool crossed = ::drawing::StrokeGeometry::CutOffShapeLastTime(closed, 5) ||
                       ::drawing::StrokeGeometry::DoubleCheckAndOptimizeShape(outline);
        benchmark::DoNotOptimize(crossed);
    }
}
BENCHMARK(BM_ReleaseChecks1000)->Unit(benchmark::kMillisecond);

void BM_FillMesh1000(benchmark::State& state) {
    std::vector<Vec2> outline = FlowerOutline(1000);
    for (auto _ : state) benchmark::DoNotOptimize(ColliderToMesh::BuildFillMesh(outline));
}
BENCHMARK(BM_FillMesh1000)->Unit(benchmark::kMillisecond);

void BM_Completion1000SlowestFrame(benchmark::State& state) {
    std::vector<Vec2> outline = FlowerOutline(1000);
    DrawScene world;
    double releaseFrame = 0, nextFrame = 0, placedFrame = 0;
    for (auto _ : state) {
        DrawnShape* object = world.NewObject();
        for (Vec2 p : outline) object->AddPoint(p, false);
        object->AddPoint(outline.back(), false);
        world.scene.Tick(kFrame);
        engine::Ref<DrawnShape> shape(object);

        using Clock = std::chrono::steady_clock;
        double slowest = 0;
        // A refused shape never turns dynamic: give up after a few seconds of frames.
        for (int frame = 0; frame < 600; ++frame) {
            if (frame == 0) world.release->shape = object;
            auto start = Clock::now();
            world.scene.Tick(kFrame);
            double spent = std::chrono::duration<double>(Clock::now() - start).count();
            slowest = std::max(slowest, spent);
            if (frame == 0) releaseFrame = spent;
            if (frame == 1) nextFrame = spent;
            if (!shape) break;  // refused and removed
            auto* body = shape->GetComponent<engine::Rigidbody2D>();
            if (body && body->BodyType() == engine::RigidbodyType2D::Dynamic) {
                placedFrame = spent;
                break;
            }
        }
        state.SetIterationTime(slowest);
        world.Clear();
    }
    state.counters["release_frame_ms"] = releaseFrame * 1e3;
    state.counters["next_frame_ms"] = nextFrame * 1e3;
    state.counters["placed_frame_ms"] = placedFrame * 1e3;
    state.counters["frame_budget_ms"] = 1000.0 / 60;
}
BENCHMARK(BM_Completion1000SlowestFrame)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
