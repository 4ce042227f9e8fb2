#include "items/bag/BagSnap.h"

#include "drawing/StrokeController.h"
#include "engine/physics/Rigidbody2D.h"
#include "foundation/Logger.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"

namespace items {

void BagSnap::Start() {
    _collider = GetComponent<engine::CircleCollider2D>();
    bagScale = transform().localScale;
    isWaterLevel = play::PlayState::Current().isWaterLevel;
    if (!isWaterLevel) return;
    if (ball) ball->SetActive(true);
    if (_collider) _collider->SetRadius(BUBBLE_RADIUS);
    // The bubble hovers where the level put it until the first shape is placed, so that a
    // waiting bag does not float out of the level before the player has drawn anything.
    isHovering = true;
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetGravityScale(0);
}

void BagSnap::Update() {
    const auto* draw = drawing::StrokeController::Instance();
    if (isHovering && draw && draw->isStartFailing) {
        isHovering = false;
        if (auto* body = GetComponent<engine::Rigidbody2D>()) {
            body->SetGravityScale(BUBBLE_GRAVITY);
            body->WakeUp();  // it may have fallen asleep while it hovered
        }
    }
    if (!nubbo || !play::PlayState::Current().IsPlaying()) return;
    // Above the view a waiting bag is out of the hero's reach, whatever carried it there.
    if (isWaitForBag && transform().Position().y > FLY_AWAY_HEIGHT) {
        play::ReportOutcome(false);
        foundation::Logger::Important(isWaterLevel ? "Lose water level: Ball fly away"
                                                   : "Lose the level: the bag flew away");
    }
}

void BagSnap::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    const engine::Rigidbody2D* otherBody = other->AttachedRigidbody();
    const engine::GameObject* object = otherBody ? otherBody->gameObject() : other->gameObject();
    if (!object || !object->CompareTag("Spike")) return;
    if (ball) ball->SetActive(false);
    isHovering = false;
    if (auto* body = GetComponent<engine::Rigidbody2D>()) {
        body->SetGravityScale(1);
        body->WakeUp();
    }
    if (_collider) _collider->SetRadius(BAG_RADIUS);
}

}  // namespace items
