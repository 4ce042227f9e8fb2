/*
 * Connects physics components to their scene's host, tells whether an object has anyone to notify
 * of contacts, and maps local coordinates into a body's frame.
 */
#include "engine/physics/PhysicsComponent.h"

#include "engine/physics/PhysicsHost.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

PhysicsHost* PhysicsComponent::FindWorld() {
    world_ = scene().System<PhysicsHost>();
    return world_;
}

bool HasContactListeners(const GameObject& object, ListenerCache& cache) {
    const auto& components = object.Components();
    HandleId last = components.empty() ? HandleId{} : components.back()->Handle();
    // The count alone would miss one component removed and another added, which the last handle
    // reveals.
    if (components.size() != cache.componentCount || last != cache.lastComponent) {
        cache.componentCount = components.size();
        cache.lastComponent = last;
        cache.listens = false;
        for (const auto& c : components)
            if (!dynamic_cast<const PhysicsComponent*>(c.get())) cache.listens = true;
    }
    return cache.listens;
}

Affine LocalToBodyFrame(const Transform& local, const Transform& body) {
    // The body's own scale (and its parents') stays with the shapes; skew from a rotated,
    // unevenly scaled ancestor is left out.
    Vec2 scale = body.LossyScale();
    Affine chain;
    for (const Transform* t = &local; t && t != &body; t = t->Parent())
        chain = Affine::Make(t->localPosition, t->localRotation, t->localScale) * chain;
    // Parents multiply from the left, so they apply after their children, and the body's scale
    // comes last: a child at (1, 0) under a body scaled by 2 lands at (2, 0). When local is the
    // body itself, only the scale remains.
    return Affine{scale.x, 0, 0, scale.y, 0, 0} * chain;
}

}  // namespace engine
