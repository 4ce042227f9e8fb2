// The network's share of a frame: one HttpClient::Poll, as the frame loop makes it, while
// requests are out to a backend that is slow, answers 500, answers garbage or is down. Each is
// printed as a ratio to an idle poll and to a 60 fps frame.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "RatioReporter.h"
#include "TestBackend.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Scene.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "services/RecordFiles.h"
#include "services/TrackingManager.h"

using namespace foundation;
using namespace services;

namespace {
using testbackend::Fault;
constexpr int kInFlight = 8;  // more than the game ever has out at once

// Keeps kInFlight requests out: a finished one is sent again at once.
void PollWithRequestsOut(benchmark::State& state, const std::function<void(testbackend::TestBackend&)>& fault) {
    testbackend::TestBackend backend;
    fault(backend);
    engine::net::HttpClient client;
    engine::net::Request request;
    request.method = "POST";
    request.url = backend.ApiBase() + "tracking/event";
    request.body = "{\"subMessages\":[]}";
    request.timeoutSeconds = 5;
    std::vector<std::shared_ptr<engine::net::WebRequest>> out;
    for (int i = 0; i < kInFlight; ++i) out.push_back(client.Send(request));
    for (auto _ : state) {
        client.Poll();
        for (auto& r : out)
            if (r->IsDone()) r = client.Send(request);
    }
    for (auto& r : out) client.Cancel(r);
}

void BM_PollIdle(benchmark::State& state) {
    engine::net::HttpClient client;
    for (auto _ : state) client.Poll();
}
void BM_PollHealthy(benchmark::State& state) {
    PollWithRequestsOut(state, [](auto&) {});
}
void BM_PollSlow(benchmark::State& state) {
    PollWithRequestsOut(state, [](auto& b) { b.SetFault(Fault::Slow, "", 500, 10); });
}
void BM_PollError500(benchmark::State& state) {
    PollWithRequestsOut(state, [](auto& b) { b.SetFault(Fault::Status, "", 500); });
}
void BM_PollGarbage(benchmark::State& state) {
    PollWithRequestsOut(state, [](auto& b) { b.SetFault(Fault::Garbage); });
}
void BM_PollDown(benchmark::State& state) {
    PollWithRequestsOut(state, [](auto& b) { b.GoDown(); });
}
// One tracked event and the frame after it, while a long offline spell has filled the queue.
void BM_SendEventFullQueue(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "nubbo-bench-tracking";
    std::filesystem::create_directories(dir);
    engine::DataFolder folder(dir);
    engine::KeyValueStore store(dir / "prefs.db");
    foundation::OfflineData::Use(&store);
    services::RecordFiles::Use(&folder);
    {
        engine::Scene scene;
        auto* tracking = services::TrackingManager::Instance();
        for (int i = 0; i < services::TrackingManager::MAX_QUEUE; ++i)
            tracking->SendEvent("level_attempts_" + std::to_string(i));
        for (auto _ : state) {
            tracking->SendEvent("completed_level_1");
            scene.Tick(1.f / 60);
        }
    }
    services::RecordFiles::Use(nullptr);
    foundation::OfflineData::Use(nullptr);
    std::filesystem::remove_all(dir);
}
}  // namespace

BENCHMARK(BM_SendEventFullQueue)->Unit(benchmark::kMicrosecond)->Iterations(200);
BENCHMARK(BM_PollIdle)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PollHealthy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PollSlow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PollError500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PollGarbage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PollDown)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    RatioReporter reporter;
    if (!RunWith(reporter, argc, argv)) return 1;
    constexpr double kFrameMicroseconds = 1e6 / 60;
    for (const char* name : {"BM_SendEventFullQueue", "BM_PollHealthy", "BM_PollSlow", "BM_PollError500",
                             "BM_PollGarbage", "BM_PollDown"}) {
        if (!reporter.Has(name)) continue;
        const double t = reporter.realTime[name];
        std::printf("%s: %.1f us a frame, %.1fx an idle poll, %.4f of a 60 fps frame\n", name, t,
                    reporter.Has("BM_PollIdle") ? t / reporter.realTime["BM_PollIdle"] : 0.0, t / kFrameMicroseconds);
    }
    return 0;
}
