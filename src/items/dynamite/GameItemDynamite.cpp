/*
 * Sets off the dynamite and pushes what its blast touches. The first body to enter the bundle that
 * is not kinematic latches isActive, switches the blast object on and starts GoOff, which switches
 * it off and later destroys the whole item. While the blast is on, its own component remembers the
 * colliders it has dealt with, so repeated stay calls do not push them again.
 */
#include "items/dynamite/GameItemDynamite.h"

#include "drawing/DrawnShape.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "foundation/HapticFeedback.h"
#include "items/art/Burst.h"
#include "items/art/LevelArt.h"
#include "locale_audio/SoundCues.h"

namespace items {

void GameItemDynamite::SetData(const leveldata::DynamiteObject& data) {
    if (_tfPosition) _tfPosition->transform().SetPosition(data.GetPosition().ToVec2());
}

leveldata::DynamiteObject GameItemDynamite::GetData() const {
    leveldata::DynamiteObject data;
    if (_tfPosition) data.SetPosition(_tfPosition->transform().Position());
    return data;
}

void GameItemDynamite::OnTriggerEnter2D(engine::Collider2D* other) {
    if (isActive || !other) return;
    const engine::Rigidbody2D* body = other->AttachedRigidbody();
    if (!body || body->IsKinematic()) return;
    foundation::HapticFeedback::Generate(foundation::UIFeedbackType::ImpactHeavy);
    isActive = true;
    if (explode) explode->SetActive(true);
    if (animator) animator->Play("explode");
    locale_audio::sound::Play("bomb");
    templates::Burst(*gameObject(), transform().Position(),
                     {art::kFuseSpark, 0.8f, engine::Color::Hex(0x5B5B5B), 24, 4, 0.8f});
    StartSequence(GoOff());
}

engine::Sequence GameItemDynamite::GoOff() {
    co_await engine::EndOfFrame();
    co_await engine::WaitSeconds(BLAST_SECONDS);
    // Ends the throwing while the item lives on: about 0.5 s after the explosion here, and
    // destroyed at about 5.5 s.
    if (explode) explode->SetActive(false);
    co_await engine::WaitSeconds(REMOVE_SECONDS);
    scene().Destroy(gameObject());
}

void GameItemDynamiteAction::OnTriggerEnter2D(engine::Collider2D* other) { OnTriggerStay2D(other); }

void GameItemDynamiteAction::OnTriggerStay2D(engine::Collider2D* other) {
    if (!other) return;
    for (const auto& seen : _listCollision)
        if (seen == other) return;
    engine::Rigidbody2D* body = other->AttachedRigidbody();
    // Not marked: once placed, the shape is thrown if the blast still reaches it.
    if (body && drawing::DrawnShape::IsStrokeInProgress(body->gameObject())) return;
    // Marked before the body test, so a collider without a body is skipped early on later calls
    // too.
    _listCollision.emplace_back(other);
    if (!body) return;
    engine::Vec2 target = body->Position();
    if (auto* shape = body->gameObject()->GetComponent<drawing::DrawnShape>()) {
        // Where the stroke began, as the shape lies now (it has fallen since it was drawn).
        target = shape->transform().TransformPoint(shape->GetStartPoint());
        // The flag lives on the shape, so its other colliders and other blasts find it already
        // thrown.
        const bool thrown = shape->isForce;
        shape->isForce = true;
        if (thrown) return;
    }
    // Distance does not weaken the push: an offset of {3, 4} gives {0.6, 0.8} * 400 = {240, 320},
    // the same strength as a closer one.
    body->AddForce((target - transform().Position()).Normalized() * FORCE);
}

}  // namespace items
