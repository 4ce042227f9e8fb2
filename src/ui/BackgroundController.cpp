/*
 * Switches the level's backdrop and water sounds in answer to play events. A loaded level sets the
 * overlay, the camera colour and the ambience from the current play state. Clearing a level hides
 * the overlay and stops the ambience, but leaves the camera colour as it was until the next load.
 * The end of start-up begins a loop that runs on across levels and looks at the play state afresh
 * each round.
 */
#include "ui/BackgroundController.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/render/paint/Painting.h"
#include "engine/scene/Scene.h"
#include "locale_audio/SoundCues.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"
#include "ui/CameraAnchored.h"
#include "ui/ScaleBG.h"
#include "ui/UiKit.h"

namespace ui {

using namespace ui;

namespace {
// Deeper blue toward the bottom, with a few round bubbles; painted with soft edges, since it is
// stretched over the whole view.
engine::Texture WaterTexture() {
    namespace paint = engine::paint;
    engine::TextureCache& cache = engine::TextureCache::Main();
    // Painted once; later calls find the picture in the cache by its name.
    if (cache.Contains("bg_water")) return cache.Get("bg_water");
    paint::Painting water({0, 0, 64, 128}, 4);
    // Opacity falls evenly with height: 0.32 at y = 0, 0.21 at y = 64 and 0.10 at y = 128.
    water.FillPattern([](engine::Vec2 p) { return engine::Color::Hex(0x408CD8, 0.32f - 0.22f * p.y / 128); });
    struct Bubble {
        engine::Vec2 centre;
        float radius;
    };
    const Bubble bubbles[] = {{{12, 98}, 3}, {{48, 76}, 2.2f}, {{22, 40}, 2.6f}, {{52, 24}, 3.4f}, {{36, 58}, 1.8f}};
    const engine::Color rim = engine::Color::Hex(0xFFFFFF, 0.75f), inside = engine::Color::Hex(0xFFFFFF, 0.06f);
    for (const Bubble& b : bubbles) {
        water.Fill(paint::Disc(b.centre, b.radius), inside);
        water.Fill(paint::Ring(b.centre, b.radius, 0.2f), rim);
        // The highlight stays inside the rim: for radius 3 it is moved 1.05 on each axis, about
        // 1.48 from the centre, and is 0.75 in radius.
        water.Fill(paint::Disc(b.centre + engine::Vec2{-b.radius * 0.35f, b.radius * 0.35f}, b.radius * 0.25f), rim);
    }
    return water.Bake("bg_water", cache);
}
}  // namespace

BackgroundController* BackgroundController::Create(engine::Scene& scene) {
    GameObject* root = scene.CreateObject("Background");
    // The water fills the camera's view behind everything of the level.
    GameObject* water = scene.CreateObject("Water", &root->transform());
    // Painted when a water level first shows it, not at start.
    auto* sprite = water->AddComponent<engine::SpriteRenderer>();
    sprite->size = {4, 8};
    sprite->sortingOrder = -100;
    water->AddComponent<ScaleBG>();
    water->AddComponent<CameraAnchored>();
    water->SetActive(false);
    auto* background = root->AddComponent<BackgroundController>();
    // Can be set after the component is added, because the handlers made in Awake read objWater
    // only when their event fires.
    background->objWater = water;
    return background;
}

void BackgroundController::Awake() {
    play::Listen<>(*gameObject(), play::Events().startUpDone, [this] { GameStart(); });
    play::Listen<int>(*gameObject(), play::Events().levelLoaded, [this](int) { OnUpdateBackground(); });
    play::Listen<>(*gameObject(), play::Events().clearLevel, [this] {
        Show(objWater, false);
        locale_audio::sound::Stop("waterAmb");
    });
}

void BackgroundController::GameStart() {
    // A second start-up event would otherwise start a second loop and double the bubbling sound.
    if (started_) return;
    started_ = true;
    StartSequence(Bubbling());
}

engine::Sequence BackgroundController::Bubbling() {
    co_await engine::NextFrame();
    for (;;) {
        const play::PlayState& state = play::PlayState::Current();
        // Checked every round because the loop does not end with a level: on dry levels, or while
        // the game is not playing, it just waits.
        if (state.isWaterLevel && state.status == play::STATUS_PLAYING) locale_audio::sound::Play("listwaterwups");
        co_await engine::WaitSeconds(WUB_SECONDS);
    }
}

void BackgroundController::OnUpdateBackground() {
    const bool water = play::PlayState::Current().isWaterLevel;
    // The picture is made before the overlay is shown, and only while the sprite has none, so
    // later water levels skip this.
    if (water && objWater)
        if (auto* sprite = objWater->GetComponent<engine::SpriteRenderer>(); sprite && !sprite->texture)
            sprite->texture = WaterTexture();
    Show(objWater, water);
    if (engine::Camera* camera = engine::Camera::Main()) camera->backgroundColor = water ? waterColor : normalColor;
    if (water) {
        locale_audio::sound::Play("waterenter");
        locale_audio::sound::Play("waterAmb", true);
    } else {
        // Also reached when a dry level loads without clearLevel having come first.
        locale_audio::sound::Stop("waterAmb");
    }
}

}  // namespace ui
