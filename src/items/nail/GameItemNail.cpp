/*
 * Hooks the first finished drawn shape onto the nail's hinge and ignores later ones.
 */
#include "items/nail/GameItemNail.h"

#include "drawing/DrawnShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/HeroBody.h"

namespace items {

void GameItemNail::OnTriggerEnter2D(engine::Collider2D* other) { OnTriggerStay2D(other); }

void GameItemNail::OnTriggerStay2D(engine::Collider2D* other) {
    if (isHinge || !other || !hingeJoint2D) return;
    engine::Rigidbody2D* body = other->AttachedRigidbody();
    // A stroke in progress leaves isHinge false, so a later stay call can pin it once it is
    // placed.
    if (!body || !NameHas(*other->gameObject(), "drawhoder") ||
        drawing::DrawnShape::IsStrokeInProgress(other->gameObject()))
        return;
    hingeJoint2D->SetConnectedBody(body);
    hingeJoint2D->SetEnabled(true);
    isHinge = true;
}

}  // namespace items
