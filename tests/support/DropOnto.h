#pragma once
// Contacts in tests come from physics: a body dropped from just above a target, the scene
// stepped until the two touch.
#include <functional>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace testsupport {

// Drops `body` onto the top of `target` from just above it and runs `frame` until they touch,
// at most a second. A body without a collider gets a small ball, one without a rigid body a
// dynamic one. The drop also ends once a rule takes either of them out of play (destroyed or
// switched off). True when they met.
inline bool DropOnto(engine::GameObject& body, engine::Collider2D& target, const std::function<void()>& frame,
                     float radius = 0.15f) {
    auto* collider = body.GetComponentInChildren<engine::Collider2D>();
    if (!collider) {
        auto* ball = body.AddComponent<engine::CircleCollider2D>();
        ball->SetRadius(radius);
        collider = ball;
    }
    auto* rigidbody = body.GetComponent<engine::Rigidbody2D>();
    if (!rigidbody) rigidbody = body.AddComponent<engine::Rigidbody2D>();
    rigidbody->SetBodyType(engine::RigidbodyType2D::Dynamic);
    rigidbody->SetSimulated(true);
    rigidbody->SetVelocity({});
    const engine::Rect onto = target.Bounds();
    rigidbody->SetPosition({onto.x + onto.width / 2, onto.y + onto.height + 1});
    const float below = rigidbody->Position().y - collider->Bounds().y;  // from its lowest point up to its origin
    rigidbody->SetPosition({onto.x + onto.width / 2, onto.y + onto.height + below + 0.02f});

    engine::Ref<engine::GameObject> alive(&body);
    engine::Ref<engine::Collider2D> self(collider), other(&target);
    for (int i = 0; i < 60; ++i) {
        frame();
        if (!alive || !self || !other || !self->IsActiveAndEnabled() || !other->IsActiveAndEnabled()) return true;
        if (self->IsTouching(other.Get())) return true;
    }
    return false;
}

}  // namespace testsupport
