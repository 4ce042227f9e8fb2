#pragma once
// Base of the physics components: they live in the world of their scene, found when they
// enable, and see it as their host. Without a world they keep their settings and do nothing.
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class b2Joint;

namespace engine {

class GameObject;
class PhysicsHost;
class PhysicsWorld;

class PhysicsComponent : public Component {
protected:
    // The scene's world, remembered; null when the scene has none.
    PhysicsHost* FindWorld();

    PhysicsHost* world_ = nullptr;

private:
    friend class PhysicsWorld;
};

// A Box2D joint owned by a component. Box2D destroys joints with their bodies; the world then
// empties the slot, and its owner makes the joint again when it can.
struct JointSlot {
    b2Joint* joint = nullptr;
};

// Whether an object has components besides the physics ones (someone to tell of contacts),
// remembered until its component list changes.
struct ListenerCache {
    HandleId lastComponent;  // not its address: a new component may get a freed one's memory
    size_t componentCount = 0;
    bool listens = false;
};
bool HasContactListeners(const GameObject& object, ListenerCache& cache);

// Maps `local`'s space into the frame of a body at `body`'s world position and rotation (a body
// has no scale). `local` is `body` or one of its descendants. Built from local placements only,
// so it stays exactly the same while the body moves.
Affine LocalToBodyFrame(const Transform& local, const Transform& body);

// Exact comparison, to notice changed scales and placements.
inline bool SameAffine(const Affine& x, const Affine& y) {
    return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

}  // namespace engine
