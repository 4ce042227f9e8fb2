/*
 * Both trigger callbacks run one test, so a shape refused while its stroke is in progress can be
 * taken by a later stay event; isHinge then shuts out further shapes.
 */
#include "items/obstacle/GameItemStickObject.h"

#include "drawing/DrawnShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "items/HeroBody.h"

namespace items {

void GameItemStickObject::OnTriggerEnter2D(engine::Collider2D* other) { OnTriggerStay2D(other); }

void GameItemStickObject::OnTriggerStay2D(engine::Collider2D* other) {
    if (isHinge || !other) return;
    engine::GameObject* shape = other->gameObject();
    if (!NameHas(*shape, "drawhoder") || drawing::DrawnShape::IsStrokeInProgress(shape)) return;
    shape->transform().SetParent(&transform());
    isHinge = true;
    // With a body of its own the shape would move apart from its new parent.
    if (auto* body = shape->GetComponent<engine::Rigidbody2D>()) scene().Destroy(body);
}

}  // namespace items
