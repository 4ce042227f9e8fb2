// The physics layer's cost over bare Box2D: the same 200 boxes and balls fall into a static
// trough (a ground and two walls) and pile up, once through PhysicsWorld (transform sync, contact bookkeeping, layer
// filter) and once in a bare b2World. Compare the two times: the goal is at most 1.3 times.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>
#include <cstdio>

#include <memory>

#include "RatioReporter.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

constexpr int kBodies = 200;
constexpr int kSteps = 250;  // 5 s: the pile is still settling, in both
constexpr float kStep = 0.02f;
constexpr float kSize = 0.4f;  // box side, ball diameter
constexpr float kFriction = 0.4f;

// The trough's static boxes: centre and half size.
struct Slab {
    Vec2 center, half;
};
constexpr Slab kTrough[] = {{{0, -0.5f}, {5, 0.5f}}, {{-5.5f, 4}, {0.5f, 5}}, {{5.5f, 4}, {0.5f, 5}}};

// A loose grid, every other body a ball, slightly staggered so the pile does not stay a grid.
Vec2 StartOf(int i) { return {-4.f + (i % 20) * 0.42f + (i / 20 % 2) * 0.1f, 1.f + (i / 20) * 0.5f}; }
bool IsBall(int i) { return i % 2 == 1; }

struct BareWorld {
    b2World world{{0, -9.81f}};

    BareWorld() {
        for (const Slab& slab : kTrough) {
            b2BodyDef def;
            def.position.Set(slab.center.x, slab.center.y);
            b2PolygonShape shape;
            shape.SetAsBox(slab.half.x, slab.half.y);
            world.CreateBody(&def)->CreateFixture(&shape, 0)->SetFriction(kFriction);
        }
        b2PolygonShape box;
        box.SetAsBox(kSize / 2, kSize / 2);
        b2CircleShape ball;
        ball.m_radius = kSize / 2;
        for (int i = 0; i < kBodies; ++i) {
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(StartOf(i).x, StartOf(i).y);
            b2FixtureDef fixture;
            fixture.shape = IsBall(i) ? static_cast<const b2Shape*>(&ball) : &box;
            fixture.density = 1;
            fixture.friction = kFriction;
            world.CreateBody(&def)->CreateFixture(&fixture);
        }
    }
};

struct LayerWorld {
    Scene scene;
    PhysicsWorld physics{scene};

    LayerWorld() {
        for (const Slab& slab : kTrough) {
            GameObject* o = scene.CreateObject("Trough");
            o->transform().localPosition = slab.center;
            auto* box = o->AddComponent<BoxCollider2D>();
            box->SetSize(slab.half * 2);
            box->SetFriction(kFriction);
        }
        for (int i = 0; i < kBodies; ++i) {
            GameObject* o = scene.CreateObject(IsBall(i) ? "Ball" : "Box");
            o->transform().localPosition = StartOf(i);
            Collider2D* collider;
            if (IsBall(i)) {
                auto* circle = o->AddComponent<CircleCollider2D>();
                circle->SetRadius(kSize / 2);
                collider = circle;
            } else {
                auto* box = o->AddComponent<BoxCollider2D>();
                box->SetSize({kSize, kSize});
                collider = box;
            }
            collider->SetFriction(kFriction);
            o->AddComponent<Rigidbody2D>()->SetUseAutoMass(true);
        }
        physics.SyncPending();
    }
};

// Both runs must simulate the same thing: how many bodies are still moving, and the pile's height.
void CountPile(benchmark::State& state, b2World& world) {
    int awake = 0;
    double height = 0;
    for (b2Body* b = world.GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) {
            awake += b->IsAwake();
            height += b->GetPosition().y / kBodies;
        }
    state.counters["awake_at_end"] = awake;
    state.counters["mean_height"] = height;
}

void BM_BareBox2D(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto bare = std::make_unique<BareWorld>();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i)
            bare->world.Step(kStep, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
        state.PauseTiming();
        CountPile(state, bare->world);
        bare.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}

void BM_PhysicsWorld(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto layer = std::make_unique<LayerWorld>();
        state.ResumeTiming();
        for (int i = 0; i < kSteps; ++i) layer->physics.OnFixedStep(kStep);
        state.PauseTiming();
        CountPile(state, layer->physics.Box2D());
        layer.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}

}  // namespace

BENCHMARK(BM_BareBox2D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhysicsWorld)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    RatioReporter reporter;
    if (!RunWith(reporter, argc, argv)) return 1;
    if (reporter.Has("BM_BareBox2D") && reporter.Has("BM_PhysicsWorld"))
        std::printf("our layer against bare Box2D: ratio %.2f\n",
                    reporter.realTime["BM_PhysicsWorld"] / reporter.realTime["BM_BareBox2D"]);
    return 0;
}
