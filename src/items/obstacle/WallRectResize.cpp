/*
 * Holds the wall up by zero gravity and frozen constraints until a hit from one of three tags
 * lifts both.
 */
#include "items/obstacle/WallRectResize.h"

#include "engine/physics/Collision2D.h"

namespace items {

void WallRectResize::Start() {
    if (_rigidbody) _rigidbody->SetGravityScale(0);
}

void WallRectResize::OnCollisionEnter2D(const engine::Collision2D& collision) {
    const engine::GameObject* other = collision.gameObject;
    if (!_rigidbody || !other) return;
    if (!other->CompareTag("Bullet") && !other->CompareTag("Mouse") && !other->CompareTag("Wall")) return;
    _rigidbody->SetConstraints(engine::RigidbodyConstraints2D::None);
    _rigidbody->SetGravityScale(1);
    // A body at rest may be asleep, and would then not respond to its restored gravity.
    _rigidbody->WakeUp();
}

}  // namespace items
