#include "items/nail/GameItemNail.h"

#include "drawing/ZentrikDrawObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/HeroBody.h"

void GameItemNail::OnTriggerEnter2D(engine::Collider2D* other) { OnTriggerStay2D(other); }

void GameItemNail::OnTriggerStay2D(engine::Collider2D* other) {
    if (isHinge || !other || !hingeJoint2D) return;
    engine::Rigidbody2D* body = other->AttachedRigidbody();
    if (!body || !items::NameHas(*other->gameObject(), "drawhoder") ||
        Zentrik::UI::ZentrikDrawObject::IsStrokeInProgress(other->gameObject()))
        return;
    hingeJoint2D->SetConnectedBody(body);
    hingeJoint2D->SetEnabled(true);
    isHinge = true;
}
