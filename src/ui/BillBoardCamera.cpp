#include "ui/BillBoardCamera.h"

#include "engine/platform/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "ui/ParticleEffects.h"

namespace ui {

namespace {
// Far below anything a level builds, so the main camera never comes across the effects.
constexpr engine::Vec2 kStage{0, -1000};
constexpr float kViewHalfHeight = 2.5f;  // world units: the effects are about four across
}  // namespace

int BillBoardCamera::TextureSide(float screenWidth) { return screenWidth > WIDE_SCREEN ? TEX_SIZE : TEX_SIZE_SMALL; }

BillBoardCamera* BillBoardCamera::Create(engine::Scene& scene) {
    particles::RegisterEffects();
    engine::GameObject* root = scene.CreateObject("BillBoardCamera");
    root->transform().localPosition = kStage;
    // Off until it has a texture to draw into: a camera without one would draw on the screen.
    auto* camera = root->AddComponent<engine::Camera>();
    camera->SetEnabled(false);
    camera->orthographicSize = kViewHalfHeight;
    camera->backgroundColor = engine::Color::Clear();
    camera->cullingMask = LAYER_BIT;
    engine::GameObject* parent = scene.CreateObject("Effects", &root->transform());
    auto* billboard = root->AddComponent<BillBoardCamera>();
    billboard->currentCamera = camera;
    billboard->effectParent = parent;
    billboard->effects = particles::EffectNames();
    return billboard;
}

engine::Texture BillBoardCamera::ParticleTexture() {
    // One for the whole game, like the screen it is sized for; a new renderer needs its own.
    static engine::Texture shared;
    auto* renderer = scene().System<engine::Renderer>();
    if (!renderer) return {};
    engine::Canvas& canvas = renderer->GetCanvas();
    if (!canvas.IsOwnTarget(shared)) {
        const int side = TextureSide(engine::Camera::ScreenSize().x);
        shared = canvas.CreateTarget(side, side, "ParticleTexture");
    }
    return shared;
}

void BillBoardCamera::Update() {
    if (!currentCamera) return;
    engine::Texture texture = ParticleTexture();
    if (!(currentCamera->targetTexture == texture)) currentCamera->targetTexture = texture;
    currentCamera->SetEnabled(texture && currentEffect);
}

bool BillBoardCamera::RandomNewBillboardScreen(std::function<void()> callbackDone) {
    if (making_) return false;
    if (effects.empty()) {
        engine::Log(engine::LogLevel::Error, "BillBoardCamera: no effects to show");
        return false;
    }
    making_ = true;
    makingSequence_ = StartSequence(MakeEffect(std::move(callbackDone)));
    return true;
}

void BillBoardCamera::Rest() {
    StopSequence(makingSequence_);
    making_ = false;
    if (currentEffect) scene().Destroy(currentEffect.Get());
    currentEffect = nullptr;
}

engine::Sequence BillBoardCamera::MakeEffect(std::function<void()> done) {
    curEffectIndex = (curEffectIndex + 1) % static_cast<int>(effects.size());
    if (currentEffect) scene().Destroy(currentEffect.Get());
    currentEffect = nullptr;
    const std::string path = PARTICLE_PATH + effects[curEffectIndex];
    // The old effect is gone for a frame before the next one starts.
    co_await engine::NextFrame();
    if (const engine::Prefab* prefab = engine::PrefabLibrary::Find(path); prefab && effectParent) {
        engine::GameObject* effect = scene().Instantiate(*prefab, &effectParent->transform());
        for (engine::WorldRenderer* renderer : effect->GetComponentsInChildren<engine::WorldRenderer>(true))
            renderer->layer = LAYER;
        currentEffect = effect;
    } else {
        engine::Log(engine::LogLevel::Error, "BillBoardCamera: no particle effect " + path);
    }
    co_await engine::NextFrame();
    making_ = false;
    if (done) done();
}

}  // namespace ui
