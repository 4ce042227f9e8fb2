/*
 * Simulates particles on the CPU and draws them as one batch of squares. Update ages and moves the
 * live ones, drops those past their lifetime, then emits what the rate calls for. Playing and
 * stopping affect only that last step, so Emit also works for bursts while stopped. Particles are
 * kept in world space and don't follow the transform once emitted.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// Built on first use and then shared through the cache by name.
Texture SoftDot() {
    const char* name = "engine/particle_dot";
    TextureCache& cache = TextureCache::Main();
    if (cache.Contains(name)) return cache.Get(name);
    constexpr int n = 32;
    std::vector<uint8_t> rgba(n * n * 4, 255);
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            float d = std::hypot(x + 0.5f - n / 2.f, y + 0.5f - n / 2.f) / (n / 2.f);
            // Opaque out to 0.6 of the radius, then fading to nothing at the edge: at 0.8 the
            // alpha is 0.5.
            float a = std::clamp((1 - d) * 2.5f, 0.f, 1.f);
            rgba[(y * n + x) * 4 + 3] = static_cast<uint8_t>(a * 255);
        }
    return cache.Register(name, n, n, rgba);
}

}  // namespace

void ParticleSystem::Awake() {
    // Seeded from the game's random source, so seeded runs repeat.
    random_.seed(static_cast<uint32_t>(Random::Range(0, 1 << 30)));
    if (playOnAwake) Play();
}

float ParticleSystem::Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random_); }

void ParticleSystem::Play() { playing_ = true; }

void ParticleSystem::Stop() {
    playing_ = false;
    // Drops the fraction of a particle still owed, so a later Play starts from zero.
    emitDebt_ = 0;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    Vec2 origin = transform().Position();
    // Goes negative if maxParticles was lowered below the live count; the loop then adds none.
    count = std::min(count, maxParticles - ParticleCount());
    for (int i = 0; i < count; ++i) {
        float angle = (direction + Uniform(-spread / 2, spread / 2)) * kDegToRad;
        // The square root spreads particles evenly over the disc's area; without it they would
        // crowd the centre.
        float radius = emitRadius * std::sqrt(Uniform(0, 1));
        float at = Uniform(0, 2 * 3.14159265f);
        Particle p;
        p.position = origin + Vec2{std::cos(at), std::sin(at)} * radius;
        p.velocity = Vec2{std::cos(angle), std::sin(angle)} * startSpeed;
        particles_.push_back(p);
    }
}

void ParticleSystem::Update() {
    float dt = scene().time.deltaTime;
    for (Particle& p : particles_) {
        p.age += dt;
        Vec2 push = noiseStrength > 0 ? Vec2{Uniform(-1, 1), Uniform(-1, 1)} * noiseStrength : Vec2{};
        p.velocity += (gravity + push) * dt;
        p.position += p.velocity * dt;
    }
    // Removing before emitting frees room under maxParticles for this frame's new particles.
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= lifetime; });
    if (playing_ && emissionRate > 0) {
        emitDebt_ += emissionRate * dt;
        // Whole particles are emitted and the rest carried over: 10 a second at 0.016 s adds 0.16
        // a frame, so the seventh frame reaches 1.12, emits one and keeps 0.12.
        int due = static_cast<int>(emitDebt_);
        emitDebt_ -= due;
        Emit(due);
    }
}

void ParticleSystem::DrawWorld(WorldCanvas& canvas) {
    if (particles_.empty() || alpha_ <= 0) return;
    vertices_.clear();
    indices_.clear();
    for (const Particle& p : particles_) {
        float t = lifetime > 0 ? std::clamp(p.age / lifetime, 0.f, 1.f) : 1.f;
        Color c = Color::Lerp(startColor, endColor, t);
        c.a *= alpha_;
        float h = (startSize + (endSize - startSize) * t) / 2;
        int base = static_cast<int>(vertices_.size());
        // World y points up while v runs down the texture, so the lower corners take v = 1.
        vertices_.push_back({p.position + Vec2{-h, -h}, c, {0, 1}});
        vertices_.push_back({p.position + Vec2{h, -h}, c, {1, 1}});
        vertices_.push_back({p.position + Vec2{h, h}, c, {1, 0}});
        vertices_.push_back({p.position + Vec2{-h, h}, c, {0, 0}});
        indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    canvas.Draw(texture ? texture : SoftDot(), vertices_, indices_);
}

}  // namespace engine
