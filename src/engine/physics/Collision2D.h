#pragma once
// What a collision callback is told. Seen from the receiving side: `collider`, `rigidbody` and
// `gameObject` are the other party, `otherCollider` and `otherRigidbody` the receiver's own.
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;           // unit, pointing from the other collider towards the receiver
    float separation = 0;  // negative while overlapping
};

struct Collision2D {
    Collider2D* collider = nullptr;         // the other collider
    Collider2D* otherCollider = nullptr;    // the receiver's collider
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body; null for a static collider
    Rigidbody2D* otherRigidbody = nullptr;  // the receiver's body
    GameObject* gameObject = nullptr;       // the other body's object, else the other collider's
    std::vector<ContactPoint2D> contacts;   // empty on exit
    Vec2 relativeVelocity;                  // the other's velocity minus the receiver's, as they met

    int ContactCount() const { return static_cast<int>(contacts.size()); }
};

}  // namespace engine
