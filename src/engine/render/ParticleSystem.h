#pragma once
// Simple world-space particles: emitted from the transform's position at a rate and in bursts,
// moving with a start speed in a spread of directions, under gravity and optional noise,
// fading from startColor to endColor and from startSize to endSize over their lifetime.
#include <cstdint>
#include <random>
#include <vector>

#include "engine/render/WorldRenderer.h"

namespace engine {

class ParticleSystem : public WorldRenderer {
public:
    float emissionRate = 10;  // particles a second while playing
    float lifetime = 1;       // seconds
    float startSpeed = 1;     // world units a second
    float startSize = 0.2f;   // world units across
    float endSize = 0.2f;
    Color startColor = Color::White();
    Color endColor = Color::Clear();
    Vec2 gravity{0, 0};       // world units a second squared
    float direction = 90;     // degrees, counter-clockwise from +x
    float spread = 360;       // degrees around direction
    float emitRadius = 0;     // particles start within this distance of the position
    float noiseStrength = 0;  // random push, world units a second squared
    int maxParticles = 1000;
    bool playOnAwake = true;
    Texture texture;  // empty: a soft round dot

    void Play();
    void Stop();   // no new particles; the live ones finish
    void Clear();  // removes the live ones
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    int ParticleCount() const { return static_cast<int>(particles_.size()); }

    float Alpha() const override { return alpha_; }
    void SetAlpha(float alpha) override { alpha_ = alpha; }

    void Awake() override;
    void Update() override;
    void DrawWorld(WorldCanvas& canvas) override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float age = 0;
    };
    float Uniform(float lo, float hi);

    std::vector<Particle> particles_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    std::mt19937 random_;
    float emitDebt_ = 0;
    float alpha_ = 1;
    bool playing_ = false;
};

}  // namespace engine
