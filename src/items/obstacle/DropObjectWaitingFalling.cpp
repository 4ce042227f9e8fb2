/*
 * Times how long a drawn shape has held an obstacle and reports the win that a hold or a fall out
 * of the level earns. A collision sets the count, Update runs it down in scene time, and
 * IsWinPending reads it. In a destructive level Update returns before the count, so no win is
 * reported from here.
 */
#include "items/obstacle/DropObjectWaitingFalling.h"

#include "drawing/DrawnShape.h"
#include "drawing/StrokeController.h"
#include "engine/physics/Collision2D.h"
#include "engine/scene/Scene.h"
#include "foundation/Logger.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"

namespace items {

void DropObjectWaitingFalling::Update() {
    const auto* draw = drawing::StrokeController::Instance();
    if (draw && draw->isStartFailing && !_rigidbody && !play::PlayState::Current().IsEnded()) StartFalling();

    const bool fallen = transform().Position().y < FALLEN_HEIGHT;
    if (play::PlayState::Current().destructive) {
        if (fallen) {
            foundation::Logger::Important("Can't protect?");
            scene().Destroy(gameObject());
        }
        return;
    }
    if (countingWinLose > 0) {
        if (!_isObstacle) return;
        countingWinLose -= scene().time.deltaTime;
        // A touch sets 2, so the count reaches 1 after a second. Setting it to 0.5 before the
        // report puts it outside this range, so the following frames do not report the same hold
        // again.
        if (countingWinLose <= 1 && countingWinLose > 0.5f) {
            countingWinLose = 0.5f;
            ReportWin();
        }
    }
    if (_isObstacle && fallen) {
        ReportWin();
        scene().Destroy(gameObject());
    }
}

bool DropObjectWaitingFalling::IsWinPending() const {
    return _isObstacle && countingWinLose > 1 && !play::PlayState::Current().destructive;
}

void DropObjectWaitingFalling::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!drawing::DrawnShape::IsDrawnShape(collision.gameObject)) return;
    if (countingWinLose > 0 && collision.relativeVelocity.Length() < retouchSpeed) return;
    countingWinLose = TOUCH_COUNT;
}

void DropObjectWaitingFalling::StartFalling() {
    auto* body = gameObject()->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Dynamic);
    body->SetUseAutoMass(true);
    // Read while auto mass is on, so that the colliders decide it; auto mass then goes off to let
    // the scaled value stand. A mass of 8 becomes 1.
    const float mass = body->Mass();
    body->SetUseAutoMass(false);
    body->SetMass(mass * MASS_SCALE);
    body->SetCollisionDetection(engine::CollisionDetectionMode2D::Continuous);
    if (play::PlayState::Current().isWaterLevel) body->SetGravityScale(WATER_GRAVITY);
    _rigidbody = body;
}

void DropObjectWaitingFalling::ReportWin() {
    foundation::Logger::Important("Pass the level by save the nubbo");
    play::ReportOutcome(true, play::GAME_MECHANIC::PROTECT_NUBBO);
}

}  // namespace items
