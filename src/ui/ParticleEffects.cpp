/*
 * Builds three particle effects and registers each as a prefab template. kEffects pairs a name
 * with its builder, and both RegisterEffects and EffectNames walk that table, so the listed names
 * match the registered templates. A builder hangs one or more emitters under the root it is given,
 * through Emitter, and then tunes their motion and size.
 */
#include "ui/ParticleEffects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "ui/BillBoardCamera.h"
#include "ui/UiKit.h"

namespace ui {

namespace particles {
namespace {

// The end colour keeps the start's red, green and blue and drops only alpha to 0, so particles
// fade out without changing hue. `at` is relative to the root.
engine::ParticleSystem* Emitter(engine::GameObject& root, const char* name, Color color, Vec2 at = {}) {
    engine::GameObject* object = root.scene().CreateObject(name, &root.transform());
    object->transform().localPosition = at;
    auto* system = object->AddComponent<engine::ParticleSystem>();
    system->startColor = color;
    system->endColor = {color.r, color.g, color.b, 0};
    return system;
}

// Bits of coloured paper thrown up around the middle, tumbling down.
void Confetti(engine::GameObject& root) {
    // One emitter for each colour, since a system takes a single start colour. Rates add up: 4
    // emitters at 14 give 56 pieces a second.
    for (Color color : {palette::kStarOn, palette::kGo, palette::kSky, palette::kDestroy}) {
        engine::ParticleSystem* paper = Emitter(root, "Paper", color);
        // Slow enough sideways to fade out before the picture's edge.
        paper->emissionRate = 14;
        paper->lifetime = 1.8f;
        paper->startSpeed = 2.6f;
        paper->direction = 90;
        paper->spread = 100;
        // Leaving the noise aside, a piece thrown straight up at 2.6 stops rising after 1 s and
        // falls for the remaining 0.8 s of its life.
        paper->gravity = {0, -2.6f};
        paper->noiseStrength = 1.5f;
        paper->startSize = 0.26f;
        paper->endSize = 0.18f;
        paper->emitRadius = 0.4f;
    }
}

// Golden points that swell and fade where they appear.
void Twinkles(engine::GameObject& root) {
    engine::ParticleSystem* glints = Emitter(root, "Glints", palette::kStarOn);
    glints->emissionRate = 26;
    glints->lifetime = 1.4f;
    // Nearly still: 0.15 * 1.4 s is about 0.2 units of travel, so a glint fades close to where it
    // appeared.
    glints->startSpeed = 0.15f;
    glints->emitRadius = 2;
    glints->noiseStrength = 0.5f;
    glints->startSize = 0.08f;
    glints->endSize = 0.36f;
    engine::ParticleSystem* white = Emitter(root, "Shine", Color::White());
    white->emissionRate = 10;
    white->lifetime = 1;
    white->startSpeed = 0.1f;
    white->emitRadius = 1.6f;
    white->startSize = 0.05f;
    white->endSize = 0.22f;
}

// Soft bubbles rising from below and growing as they go.
void Bubbles(engine::GameObject& root) {
    engine::ParticleSystem* bubbles =
        Emitter(root, "Bubbles", {palette::kSky.r, palette::kSky.g, palette::kSky.b, 0.7f}, {0, -2});
    bubbles->emissionRate = 12;
    bubbles->lifetime = 3;
    // 1.3 * 3 s is 3.9 units, which carries a bubble from the emitter at y = -2 to just under y =
    // 2.
    bubbles->startSpeed = 1.3f;
    bubbles->direction = 90;
    bubbles->spread = 30;
    bubbles->emitRadius = 1.6f;
    bubbles->noiseStrength = 0.8f;
    bubbles->startSize = 0.15f;
    bubbles->endSize = 0.45f;
}

struct Effect {
    const char* name;
    void (*build)(engine::GameObject&);
};
// The order here is the order EffectNames returns. A new row is enough to have an effect both
// registered and listed.
constexpr Effect kEffects[] = {{"Confetti", Confetti}, {"Twinkles", Twinkles}, {"Bubbles", Bubbles}};

}  // namespace

void RegisterEffects() {
    for (const Effect& effect : kEffects)
        engine::PrefabLibrary::Register(std::string(BillBoardCamera::PARTICLE_PATH) + effect.name,
                                        {effect.name, effect.build});
}

const std::vector<std::string>& EffectNames() {
    // Built once, on the first call; being static, it keeps the returned reference valid for later
    // callers.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (const Effect& effect : kEffects) list.emplace_back(effect.name);
        return list;
    }();
    return names;
}

}  // namespace particles

}  // namespace ui
