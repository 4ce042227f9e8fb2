/*
 * Gives a waiting object its body once drawing starts the fall; the stored reference prevents a
 * second one.
 */
#include "items/obstacle/FallingObject.h"

#include "drawing/StrokeController.h"

namespace items {

void FallingObject::Update() {
    const auto* draw = drawing::StrokeController::Instance();
    if (_isWaitingFallingObject && draw && draw->isStartFailing && !_rigidbody)
        _rigidbody = gameObject()->AddComponent<engine::Rigidbody2D>();
}

}  // namespace items
