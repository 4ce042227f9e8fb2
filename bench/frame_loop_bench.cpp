// Cost of the scene's frame for many small behaviours, against a plain loop over a vector of
// pointers to objects whose virtual Update does the same work.
//
// The scene frame runs no fixed step (its fixed step is set longer than the whole run), so it
// measures the update path and the frame's fixed overhead, not physics. SceneTick60Hz is the
// same frame at 60 Hz with the default 0.02 s step: about five frames in six run a FixedUpdate
// pass too. The ratios printed at the end are per object and frame, each against Baseline.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/scene/Scene.h"

// Outside the unnamed namespace and not inlined: seeing every override of a local class, the
// compiler would turn the baseline's virtual call into an inline add, which no real frame of many
// behaviour types gets. This way each object costs its vtable lookup and a call, as in the scene.
namespace baseline {
struct PlainBehaviour {
    virtual ~PlainBehaviour() = default;
    virtual void Update() = 0;
};

struct PlainCounter : PlainBehaviour {
    uint64_t total = 0;
    [[gnu::noinline]] void Update() override { total += 1; }
};
}  // namespace baseline

namespace {
constexpr int kObjects = 2000;
constexpr float kFrame = 1.f / 60;

struct Counter : engine::Component {
    uint64_t total = 0;
    void Update() override { total += 1; }
};

void SetPerObject(benchmark::State& state) {
    state.counters["per_object"] =
        benchmark::Counter(kObjects, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void RunScene(benchmark::State& state, float fixedStep) {
    engine::Scene scene;
    scene.time.fixedDeltaTime = fixedStep;
    std::vector<Counter*> counters;
    for (int i = 0; i < kObjects; ++i) counters.push_back(scene.CreateObject("Counter")->AddComponent<Counter>());
    scene.Tick(kFrame);  // runs the Starts
    uint64_t before = counters.front()->total;
    uint64_t frames = 0;
    for (auto _ : state) {
        scene.Tick(kFrame);
        ++frames;
    }
    if (counters.front()->total - before != frames || counters.back()->total - before != frames)
        state.SkipWithError("the scene did not update every object once a frame");
    SetPerObject(state);
}

void SceneTick(benchmark::State& state) { RunScene(state, 1e9f); }
void SceneTick60Hz(benchmark::State& state) { RunScene(state, 0.02f); }

void Baseline(benchmark::State& state) {
    std::vector<std::unique_ptr<baseline::PlainBehaviour>> owned;
    std::vector<baseline::PlainBehaviour*> behaviours;
    for (int i = 0; i < kObjects; ++i) {
        owned.push_back(std::make_unique<baseline::PlainCounter>());
        behaviours.push_back(owned.back().get());
    }
    for (auto _ : state) {
        for (baseline::PlainBehaviour* b : behaviours) b->Update();
        benchmark::ClobberMemory();
    }
    SetPerObject(state);
}

BENCHMARK(Baseline);
BENCHMARK(SceneTick);
BENCHMARK(SceneTick60Hz);

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter;
    if (!RunWith(reporter, argc, argv)) return 1;
    auto& t = reporter.realTime;
    if (!reporter.Has("Baseline")) return 0;
    for (const char* name : {"SceneTick", "SceneTick60Hz"})
        if (reporter.Has(name))
            std::printf("%s: %.2f ns per object per frame, baseline %.2f ns, ratio %.2f\n", name, t[name] / kObjects,
                        t["Baseline"] / kObjects, t[name] / t["Baseline"]);
    return 0;
}
