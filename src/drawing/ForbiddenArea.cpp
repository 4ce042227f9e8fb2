/*
 * Looks both components up once, then compares sizes every frame and resizes the box only on a
 * difference.
 */
#include "drawing/ForbiddenArea.h"

namespace drawing {

void ForbiddenArea::Start() {
    collider = GetComponent<engine::BoxCollider2D>();
    sprite = GetComponent<engine::SpriteRenderer>();
}

void ForbiddenArea::Update() {
    if (collider && sprite && collider->Size() != sprite->size) collider->SetSize(sprite->size);
}

}  // namespace drawing
