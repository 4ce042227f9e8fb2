#pragma once
// The scene's one Box2D world. Each fixed step it pushes transforms moved by code into Box2D,
// steps, writes the bodies' placement back to their Transforms and then tells components about
// contacts (collision and trigger enter/stay/exit). Nothing reaches Box2D from inside its own
// callbacks: contacts are recorded during the step and dispatched after it, so contact
// callbacks may destroy objects, move bodies and change colliders.
// Callbacks go to every component of the colliders' objects and of their bodies' objects
// (disabled ones too). Stays repeat every step, except while all bodies of the pair sleep. A
// collider disabled or destroyed while touching sends its exits at once. Triggers on kinematic
// bodies also meet static and kinematic colliders, which Box2D alone never reports.
// Before each frame is drawn it sets where moving bodies show, between their last two steps.
// It is the one owner of Box2D, the contacts and the bodies; its components see it only as
// their PhysicsHost, whose SyncPending and Box2D (for tests and measurements) it offers too.
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsHost.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/scene/Scene.h"

class b2World;
class b2Body;

namespace engine {

class ContactTracker;
class Box2DCallbacks;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    Vec2 point;
    Vec2 normal;
    float distance = 0;
    float fraction = 0;  // of the cast distance
    explicit operator bool() const { return collider != nullptr; }
};

class PhysicsWorld final : public FrameSystem, public PhysicsHost {
public:
    static constexpr Vec2 kDefaultGravity{0.f, -9.81f};
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // Registers itself with the scene and takes in the physics components already there.
    // Destroy the world before its scene.
    explicit PhysicsWorld(Scene& scene, Vec2 gravity = kDefaultGravity);
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    Scene& scene() const { return scene_; }
    Vec2 Gravity() const;
    void SetGravity(Vec2 gravity);

    // Like Physics2D: true stops the two layers from colliding (triggers included).
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const { return !layers_.Collide(a, b); }
    const LayerCollisionMatrix& Layers() const { return layers_; }

    // Queries see triggers too, and only colliders whose layer is in layerMask.
    Collider2D* OverlapPoint(Vec2 point, uint32_t layerMask = PhysicsLayer::AllLayers);
    Collider2D* OverlapCircle(Vec2 center, float radius, uint32_t layerMask = PhysicsLayer::AllLayers);
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask = PhysicsLayer::AllLayers);
    // The nearest hit along direction; a cast starting inside a shape does not hit that shape.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = 1e4f,
                         uint32_t layerMask = PhysicsLayer::AllLayers);

    void OnFixedStep(float dt) override;
    void OnBeforeRender(float stepFraction) override;

    // Whether any body moved in the latest step, faster than Box2D's rest tolerance.
    bool AnyBodyMoving() const;
    // The pairs of solid colliders (no triggers) whose shapes touch as of the latest step.
    std::vector<std::pair<Collider2D*, Collider2D*>> SolidContacts() const;

private:
    friend class Box2DCallbacks;

    // What joining, leaving and building mean for its components.
    void Join(Collider2D* collider) override;
    void Join(Rigidbody2D* body) override;
    void Join(HingeJoint2D* joint) override;
    void Leave(Collider2D* collider) override;
    void Leave(Rigidbody2D* body) override;
    void Leave(HingeJoint2D* joint) override;
    void BuildPending() override;
    bool Touching(const Collider2D* a, const Collider2D* b) const override;

    // Notices what code changed without telling: moved transforms, layers, scales, parents.
    void DetectChanges();
    void WriteBack();
    std::vector<Collider2D*> CircleOverlaps(Vec2 center, float radius, uint32_t layerMask, bool firstOnly);

    Scene& scene_;
    LayerCollisionMatrix layers_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactTracker> contacts_;
    std::unique_ptr<Box2DCallbacks> callbacks_;
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<HingeJoint2D*> joints_;
    float lastStep_ = 0;  // seconds
};

}  // namespace engine
