#include "ui/BackgroundController.h"

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "locale_audio/SoundCues.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"
#include "ui/CameraAnchored.h"
#include "ui/ScaleBG.h"
#include "ui/UiKit.h"

using namespace ui;

namespace {
// Deeper blue toward the bottom, with a few bubbles.
engine::Texture WaterTexture() {
    engine::TextureCache& cache = engine::TextureCache::Main();
    if (cache.Contains("bg_water")) return cache.Get("bg_water");
    constexpr int kW = 64, kH = 128;
    std::vector<uint8_t> rgba(kW * kH * 4);
    const engine::Vec2 bubbles[] = {{12, 30}, {48, 52}, {22, 88}, {52, 104}, {36, 70}};
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const float depth = static_cast<float>(y) / kH;  // rows top first
            float a = 0.10f + 0.22f * depth;
            for (engine::Vec2 b : bubbles)
                if (std::hypot(x - b.x, y - b.y) < 3) a = 0.5f;
            uint8_t* p = &rgba[(y * kW + x) * 4];
            const bool bubble = a == 0.5f;
            p[0] = bubble ? 255 : 64;
            p[1] = bubble ? 255 : 140;
            p[2] = bubble ? 255 : 216;
            p[3] = static_cast<uint8_t>(a * 255);
        }
    return cache.Register("bg_water", kW, kH, rgba);
}
}  // namespace

BackgroundController* BackgroundController::Create(engine::Scene& scene) {
    GameObject* root = scene.CreateObject("Background");
    // The water fills the camera's view behind everything of the level.
    GameObject* water = scene.CreateObject("Water", &root->transform());
    auto* sprite = water->AddComponent<engine::SpriteRenderer>();
    sprite->texture = WaterTexture();
    sprite->size = {4, 8};
    sprite->sortingOrder = -100;
    water->AddComponent<ScaleBG>();
    water->AddComponent<CameraAnchored>();
    water->SetActive(false);
    auto* background = root->AddComponent<BackgroundController>();
    background->objWater = water;
    return background;
}

void BackgroundController::Awake() {
    SingletonMonoBehavior::Awake();
    if (Instance() != this) return;
    play::Listen<>(*gameObject(), play::Events().startUpDone, [this] { GameStart(); });
    play::Listen<int>(*gameObject(), play::Events().levelLoaded, [this](int) { OnUpdateBackground(); });
    play::Listen<>(*gameObject(), play::Events().clearLevel, [this] {
        Show(objWater, false);
        sound::Stop("waterAmb");
    });
}

void BackgroundController::GameStart() {
    if (started_) return;
    started_ = true;
    StartSequence(Bubbling());
}

engine::Sequence BackgroundController::Bubbling() {
    co_await engine::NextFrame();
    for (;;) {
        const play::PlayState& state = play::PlayState::Current();
        if (state.isWaterLevel && state.status == play::STATUS_PLAYING) sound::Play("listwaterwups");
        co_await engine::WaitSeconds(WUB_SECONDS);
    }
}

void BackgroundController::OnUpdateBackground() {
    const bool water = play::PlayState::Current().isWaterLevel;
    Show(objWater, water);
    if (engine::Camera* camera = engine::Camera::Main()) camera->backgroundColor = water ? waterColor : normalColor;
    if (water) {
        sound::Play("waterenter");
        sound::Play("waterAmb", true);
    } else {
        sound::Stop("waterAmb");
    }
}
