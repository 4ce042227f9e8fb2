#pragma once
// Who touches whom, per pair of colliders, and telling their components. During a Box2D step it
// only counts touching Box2D contacts; after the step it turns the counts into enter, stay and
// exit callbacks. A pair's contacts may end and start again between two dispatches (a collider
// rebuilt, a body changing type) without the components hearing of it.
// Internal to the physics layer: it includes Box2D.
#include <box2d/b2_world_callbacks.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/Object.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct PairKey {
    HandleId a, b;  // a before b
    bool operator==(const PairKey&) const = default;
};

struct PairKeyHash {
    size_t operator()(const PairKey& k) const {
        uint64_t x = (uint64_t(k.a.index) << 32 | k.a.generation) * 0x9E3779B97F4A7C15ull;
        uint64_t y = (uint64_t(k.b.index) << 32 | k.b.generation) * 0xC2B2AE3D27D4EB4Full;
        return static_cast<size_t>(x ^ (y >> 1));
    }
};

class ContactTracker final : public b2ContactListener, public b2ContactFilter {
public:
    enum class Phase { Enter, Stay, Exit };
    struct Event {
        Phase phase;
        bool trigger;
        PairKey key;
        uint64_t serial;
        Ref<Collider2D> a, b;
        Ref<Rigidbody2D> bodyA, bodyB;
        Vec2 velocityA, velocityB;
    };

    explicit ContactTracker(const LayerCollisionMatrix& layers) : layers_(layers) {}

    // Box2D callbacks: they record, nothing more.
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

    // Box2D makes no contacts between two bodies that are not dynamic, not even for sensors.
    // Finds overlaps of kinematic bodies with static and kinematic ones where a trigger is
    // involved, so that they report like any trigger.
    void FindKinematicOverlaps(const b2World& world, const std::vector<Rigidbody2D*>& bodies);
    // After a step: enters for new pairs, stays for lasting ones, exits for ended ones.
    void DispatchStep();
    // The collider leaves the simulation: its pairs end now. Returns their exits, to dispatch
    // once the collider's Box2D state is gone.
    std::vector<Event> TakePairsOf(const Collider2D* collider);
    void Dispatch(const std::vector<Event>& events);

    bool IsTouching(const Collider2D* a, const Collider2D* b) const;
    void Clear();

private:
    struct Pair {
        PairKey key;
        uint64_t serial = 0;
        Ref<Collider2D> a, b;
        int contacts = 0;          // touching Box2D contacts
        bool overlapping = false;  // found by FindKinematicOverlaps in this step
        bool reported = false;     // its enter was dispatched
        bool trigger = false;      // kind of the reported pair
        Vec2 velocityA, velocityB;
    };

    static PairKey KeyOf(const Collider2D* a, const Collider2D* b);
    static bool Listens(const Collider2D* collider);
    Pair* Find(const PairKey& key);
    const Pair* Find(const PairKey& key) const;
    // Finds or adds the pair of a and b (in either order).
    Pair& Touch(Collider2D* a, Collider2D* b, Vec2 velocityA, Vec2 velocityB);
    void Erase(size_t index);
    Event MakeEvent(Phase phase, bool trigger, const Pair& pair) const;
    void Deliver(const Event& event, bool toA);

    const LayerCollisionMatrix& layers_;
    std::vector<Pair> pairs_;
    std::unordered_map<PairKey, size_t, PairKeyHash> index_;
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
