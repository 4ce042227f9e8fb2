/*
 * Adds a body to a waiting object when the draw controller starts the fall, unless it has one.
 */
#include "items/obstacle/ZentrikDropObject.h"

#include "drawing/ZentrikDrawController.h"

void ZentrikDropObject::Update() {
    const auto* draw = Zentrik::UI::ZentrikDrawController::Instance();
    if (_isWaitingFallingObject && draw && draw->isStartFailing && !_rigidbody)
        _rigidbody = gameObject()->AddComponent<engine::Rigidbody2D>();
}
