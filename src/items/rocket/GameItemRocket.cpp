/*
 * Hooks the first suitable drawn shape to the rocket's hinge, then flies off with it. The trigger
 * sets up the joint and starts Launch, a sequence that waits for ignition and then moves the
 * rocket a step each frame until it leaves the bounds.
 */
#include "items/rocket/GameItemRocket.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "items/HeroBody.h"
#include "locale_audio/SoundCues.h"

namespace items {

void GameItemRocket::OnTriggerStay2D(engine::Collider2D* other) {
    if (isHinge || !other || !hingeJoint2D) return;
    engine::Rigidbody2D* body = other->AttachedRigidbody();
    if (!body || body->IsKinematic() || !NameHas(*body->gameObject(), "drawhoder")) return;
    // Turned off first, or the joint would work out its own connected anchor in place of the one
    // set below.
    hingeJoint2D->SetAutoConfigureConnectedAnchor(false);
    hingeJoint2D->SetConnectedBody(body);
    // Where the shape is now, so that grabbing it does not yank it.
    hingeJoint2D->SetConnectedAnchor(
        body->transform().InverseTransformPoint(transform().TransformPoint(hingeJoint2D->Anchor())));
    hingeJoint2D->SetEnabled(true);
    isHinge = true;
    StartSequence(Launch());
}

engine::Sequence GameItemRocket::Launch() {
    if (objEffect) objEffect->SetActive(true);
    locale_audio::sound::Play("rocketLaunch");
    co_await engine::WaitSeconds(IGNITION_SECONDS);
    // Taken once, after ignition, so later turning does not bend the course. An angle of 90
    // degrees gives the direction 0, 1.
    const float angle = transform().localRotation * engine::kDegToRad;
    const engine::Vec2 direction{std::cos(angle), std::sin(angle)};
    locale_audio::sound::Play("rocketThrushLoop", true);
    while (true) {
        const engine::Vec2 at = transform().localPosition;
        if (std::fabs(at.x) > BOUNDS.x || std::fabs(at.y) > BOUNDS.y) {
            locale_audio::sound::Stop("rocketThrushLoop");
            locale_audio::sound::Play("rocketThrushTail");
            landed_ = true;
            co_return;
        }
        transform().localPosition = at + direction * STEP;
        co_await engine::NextFrame();
    }
}

}  // namespace items
