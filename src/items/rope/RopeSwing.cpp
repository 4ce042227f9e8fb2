/*
 * Checks every frame until the stroke controller reports isStartFailing in a game still running,
 * then makes the held bodies dynamic, once only, since isHeld drops first.
 */
#include "items/rope/RopeSwing.h"

#include "drawing/StrokeController.h"
#include "play/PlayState.h"

namespace items {

void RopeSwing::Update() {
    const auto* draw = drawing::StrokeController::Instance();
    if (!isHeld || !draw || !draw->isStartFailing || play::PlayState::Current().IsEnded()) return;
    isHeld = false;
    for (auto& body : bodies) {
        if (!body) continue;
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->WakeUp();
    }
}

}  // namespace items
