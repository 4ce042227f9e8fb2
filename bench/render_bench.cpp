// A busy level frame at 1080x1920: 200 sprites over three textures and 20 tiled drawn shapes.
// Batched (one geometry call per run of a texture) against one call per draw. Needs a display:
// run under xvfb-run. The frame includes present, so the GPU work is counted. The background
// changes every frame, as a level in play changes, so that no frame is kept as the one before.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

Texture Checker(const char* name, Color a, Color b) {
    constexpr int n = 64;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            Color c = ((x / 16 + y / 16) % 2) ? a : b;
            for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(static_cast<uint8_t>(v * 255));
        }
    return TextureCache::Main().Register(name, n, n, rgba);
}

struct BusyLevel {
    Scene scene;
    std::unique_ptr<Renderer> renderer;
    Camera* camera = nullptr;
    std::vector<GameObject*> items;

    BusyLevel() {
        renderer = Renderer::Create(scene, {.width = 1080, .height = 1920, .hidden = true, .vsync = false});
        if (!renderer) return;
        camera = scene.CreateObject("Main Camera")->AddComponent<Camera>();
        Texture textures[3] = {Checker("bench/a", Color::Hex(0xe63946), Color::Hex(0xf1faee)),
                               Checker("bench/b", Color::Hex(0x457b9d), Color::Hex(0xa8dadc)),
                               Checker("bench/c", Color::Hex(0x2a9d8f), Color::Hex(0xe9c46a))};
        // Level items come in kinds: each kind shares a texture and a sorting order.
        for (int i = 0; i < 200; ++i) {
            GameObject* item = scene.CreateObject("item");
            items.push_back(item);
            auto* s = item->AddComponent<SpriteRenderer>();
            s->texture = textures[i % 3];
            s->sortingOrder = i % 3;
            s->size = {0.4f, 0.4f};
            s->transform().localPosition = {-3 + 6 * std::fmod(i * 0.618f, 1.f), -5.5f + 11 * (i / 200.f)};
            s->transform().localRotation = float(i * 7 % 360);
        }
        Texture fill = Checker("bench/fill", Color::Hex(0xf4a261), Color::Hex(0xe76f51));
        for (int i = 0; i < 20; ++i) {
            GameObject* shape = scene.CreateObject("DrawHoder");
            items.push_back(shape);
            auto* mesh = shape->AddComponent<MeshRenderer>();
            mesh->transform().localPosition = {-2.5f + (i % 5) * 1.25f, -4 + (i / 5) * 2.5f};
            mesh->sortingOrder = 5;
            mesh->texture = fill;
            Mesh m;
            m.vertices.push_back({0, 0});
            for (int k = 0; k <= 24; ++k) {
                float a = k * 2 * 3.14159265f / 24;
                m.vertices.push_back(Vec2{std::cos(a), std::sin(a)} * (0.6f + 0.15f * std::sin(3 * a)));
            }
            for (int k = 1; k <= 24; ++k) m.triangles.insert(m.triangles.end(), {0, k, k + 1});
            for (Vec2 v : m.vertices) m.uv.push_back(v + mesh->transform().localPosition);
            mesh->SetMesh(m);
        }
    }
};

BusyLevel& Level() {
    static BusyLevel level;
    return level;
}

double emptyMedianMs = 0;     // clear and present alone
double baselineMedianMs = 0;  // one call per draw

enum class Mode { Empty, OneCallPerDraw, Batched };

void RunFrames(benchmark::State& state, Mode mode) {
    BusyLevel& level = Level();
    if (!level.renderer) {
        state.SkipWithError("no display: run under xvfb-run");
        return;
    }
    for (GameObject* item : level.items) item->SetActive(mode != Mode::Empty);
    level.renderer->GetCanvas().SetBatching(mode != Mode::OneCallPerDraw);
    level.renderer->OnRender();  // uploads the textures
    std::vector<double> ms;
    const Color backgrounds[2] = {Color::Hex(0x1d3557), Color::Hex(0x1d3558)};
    for (auto _ : state) {
        level.camera->backgroundColor = backgrounds[ms.size() % 2];
        auto start = std::chrono::steady_clock::now();
        level.renderer->OnRender();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
    double median = ms[ms.size() / 2];
    state.counters["draw_calls"] = level.renderer->DrawCallsLastFrame();
    state.counters["median_ms"] = median;
    if (mode == Mode::Empty)
        emptyMedianMs = median;
    else
        state.counters["drawing_ms"] = median - emptyMedianMs;  // the frame above clear and present
    if (mode == Mode::OneCallPerDraw) baselineMedianMs = median;
    if (mode == Mode::Batched && baselineMedianMs > 0) {
        state.counters["frame_speedup"] = baselineMedianMs / median;
        state.counters["drawing_speedup"] = (baselineMedianMs - emptyMedianMs) / (median - emptyMedianMs);
    }
    level.renderer->GetCanvas().SetBatching(true);
}

void BM_Frame_Empty(benchmark::State& state) { RunFrames(state, Mode::Empty); }
void BM_Frame_OneCallPerDraw(benchmark::State& state) { RunFrames(state, Mode::OneCallPerDraw); }
void BM_Frame_Batched(benchmark::State& state) { RunFrames(state, Mode::Batched); }

}  // namespace

// In this order, so each later run can report its ratios.
BENCHMARK(BM_Frame_Empty)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Frame_OneCallPerDraw)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Frame_Batched)->Unit(benchmark::kMillisecond)->MinTime(2);
