/*
 * Makes the burst a new object under `near`'s parent, so it does not go when `near` itself is
 * destroyed. A tweened child shows the flash, a particle system on the burst gives the puff, and
 * both take their timing from `look.seconds`. ShortLived then destroys the whole object, so the
 * caller has nothing to keep.
 */
#include "items/art/Burst.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "items/art/PrefabParts.h"

namespace items {

namespace templates {
namespace {

// Removes its object after `seconds`.
class ShortLived : public engine::Component {
public:
    float seconds = 1;
    void Start() override { StartSequence(Expire()); }

private:
    engine::Sequence Expire() {
        co_await engine::WaitSeconds(seconds);
        scene().Destroy(gameObject());
    }
};

}  // namespace

void Burst(engine::GameObject& near, engine::Vec2 at, const BurstLook& look) {
    engine::Scene& scene = near.scene();
    engine::GameObject* burst = scene.CreateObject("Burst", near.transform().Parent());
    burst->transform().SetPosition(at);
    if (!look.flash.empty()) {
        engine::GameObject* flash = Child(*burst, "Flash");
        AddSprite(*flash, look.flash, {look.flashSize, look.flashSize}, order::kObstacle + 5);
        flash->transform().localScale = {0.3f, 0.3f};
        // Swelling and fading run end to end: with 0.6 seconds the flash grows until 0.24, then
        // fades from there to 0.6.
        scene.Tweens().Scale(flash, {1, 1}, look.seconds * 0.4f).SetEase(engine::Ease::OutQuad);
        scene.Tweens().Alpha(flash, 0, look.seconds * 0.6f).SetDelay(look.seconds * 0.4f);
    }
    auto* puff = burst->AddComponent<engine::ParticleSystem>();
    puff->playOnAwake = false;
    // No steady stream: the particles come from the one Emit call, made after the settings are in.
    puff->emissionRate = 0;
    puff->lifetime = look.seconds;
    puff->startSpeed = look.speed;
    puff->startSize = 0.14f;
    puff->endSize = 0.04f;
    puff->startColor = look.particles;
    // Same colour at alpha 0, so the particles fade without shifting hue.
    puff->endColor = engine::Color{look.particles.r, look.particles.g, look.particles.b, 0};
    puff->gravity = {0, -4};
    puff->sortingOrder = order::kObstacle + 6;
    puff->Emit(look.particleCount);
    // The extra 0.1 seconds lets the flash finish fading before its object goes.
    burst->AddComponent<ShortLived>()->seconds = look.seconds + 0.1f;
}

}  // namespace templates

}  // namespace items
