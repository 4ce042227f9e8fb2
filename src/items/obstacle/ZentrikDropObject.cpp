#include "items/obstacle/ZentrikDropObject.h"

#include "drawing/ZentrikDrawController.h"
#include "engine/physics/Collision2D.h"
#include "foundation/Logger.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"

void ZentrikDropObject::Update() {
    const auto* draw = Zentrik::UI::ZentrikDrawController::Instance();
    if (_isWaitingFallingObject && draw && draw->isStartFailing && !_rigidbody)
        _rigidbody = gameObject()->AddComponent<engine::Rigidbody2D>();
}

void ZentrikDropObject::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // While the level is played, not while it is being built or reset: the play controller
    // takes reports only then, so a touch during a restart must not count either.
    if (!_isDangerous || !play::PlayState::Current().IsPlaying()) return;
    // The hero's body is the one tagged "Nubbo" (it carries the hero's rules).
    if (!collision.gameObject || !collision.gameObject->CompareTag("Nubbo")) return;
    Zentrik::Logger::Important("Lose the level cos can't protect stickman");
    play::ReportOutcome(false);
}
