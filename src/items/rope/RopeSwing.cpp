/*
 * Each frame it waits for the draw controller's isStartFailing, then releases every body still
 * alive, once; isHeld stops a second release.
 */
#include "items/rope/RopeSwing.h"

#include "drawing/ZentrikDrawController.h"
#include "play/PlayState.h"

void RopeSwing::Update() {
    const auto* draw = Zentrik::UI::ZentrikDrawController::Instance();
    if (!isHeld || !draw || !draw->isStartFailing || play::PlayState::Current().IsEnded()) return;
    isHeld = false;
    for (auto& body : bodies) {
        if (!body) continue;
        body->SetBodyType(engine::RigidbodyType2D::Dynamic);
        body->WakeUp();
    }
}
