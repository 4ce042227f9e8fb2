#include "core/ZentrikDropObject.h"

#include "core/GameController.h"
#include "core/StickmanController.h"
#include "drawing/ZentrikDrawController.h"
#include "engine/physics/Collision2D.h"
#include "foundation/Logger.h"

void ZentrikDropObject::Update() {
    const auto* draw = Zentrik::UI::ZentrikDrawController::Instance();
    if (_isWaitingFallingObject && draw && draw->isStartFailing && !_rigidbody)
        _rigidbody = gameObject()->AddComponent<engine::Rigidbody2D>();
}

void ZentrikDropObject::OnCollisionEnter2D(const engine::Collision2D& collision) {
    GameController* game = GameController::Instance();
    // While the level is played, not while it is being built or reset: the play controller
    // takes reports only then, so a touch during a restart must not count either.
    if (!_isDangerous || !game || game->GameStatus() != GameController::STATUS_PLAYING) return;
    if (!collision.gameObject || !collision.gameObject->GetComponent<StickmanController>()) return;
    Zentrik::Logger::Important("Lose the level cos can't protect stickman");
    game->OnPassLevel(false, GAME_MECHANIC::GET_BAG);
}
