/*
 * Places a cannon from its level record, reads it back into one, and fires its ball a single time.
 * A shot wakes the ball, stores where it lay, pushes it along Aim, kicks the barrel back and
 * starts ResetBall, which three seconds later returns the ball to the stored place and hides it.
 * SetCannonData belongs before the shot, since it switches the ball's simulation off. The ball's
 * own component reports the win when it hits the object tagged Nubbo.
 */
#include "items/cannon/GameItemCannon.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "foundation/Logger.h"
#include "locale_audio/SoundCues.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"

namespace items {

void GameItemCannon::SetCannonData(const leveldata::CannonObject& data) {
    if (_bulletRigid2D) _bulletRigid2D->SetSimulated(false);
    if (_tfPosition) {
        _tfPosition->transform().SetPosition(data.GetPosition().ToVec2());
        _tfPosition->transform().localScale = {data.scaleX, 1};
    }
    // The barrel turns inside the cannon, so a mirrored cannon mirrors its aim too.
    if (_tfAngle) _tfAngle->transform().localRotation = data.GetRotate().z;
    _force = data.force;
    // Done after the root is placed: these are world positions, and moving the root later would
    // carry along any mouse parented to it. With three records and two mice, the third record is
    // dropped.
    for (size_t i = 0; i < data.listMouseObjects.size() && i < _listMouses.size(); ++i)
        if (_listMouses[i]) _listMouses[i]->transform().SetPosition(data.listMouseObjects[i].GetPosition().ToVec2());
}

leveldata::CannonObject GameItemCannon::GetCannonData() const {
    leveldata::CannonObject data;
    if (_tfPosition) {
        data.SetPosition(_tfPosition->transform().Position());
        data.scaleX = _tfPosition->transform().localScale.x;
    }
    if (_tfAngle) data.rotate = _tfAngle->transform().localRotation;
    data.force = _force;
    // Null entries are skipped, so the mice after them move up in the record's list.
    for (const auto& mouse : _listMouses)
        if (mouse) data.listMouseObjects.emplace_back().SetPosition(mouse->transform().Position());
    return data;
}

// Subtracting two transformed points drops the barrel's position, and Normalized drops its scale.
// At 90 degrees up becomes {-1, 0}, or {1, 0} under a mirrored root.
engine::Vec2 GameItemCannon::Aim() const {
    if (!_tfAngle) return {0, 1};
    const engine::Transform& barrel = _tfAngle->transform();
    // Through the barrel's own axes, so a mirrored cannon aims mirrored.
    return (barrel.TransformPoint({0, 1}) - barrel.TransformPoint({0, 0})).Normalized();
}

void GameItemCannon::ShootingCannon() {
    if (!_isReadyShoot || !_bulletRigid2D) return;
    locale_audio::sound::Play("mouseShoot");
    engine::GameObject* ball = _bulletRigid2D->gameObject();
    ball->SetActive(true);
    _bulletRigid2D->SetSimulated(true);
    // Taken before the push, because ResetBall needs the muzzle position after the ball has flown.
    _bulletPostion = ball->transform().Position();
    _isReadyShoot = false;
    // A kinematic body ignores forces, so the type has to change before AddForce.
    _bulletRigid2D->SetBodyType(engine::RigidbodyType2D::Dynamic);
    _bulletRigid2D->AddForce(Aim() * _force);
    Recoil();
    StartSequence(ResetBall());
}

void GameItemCannon::Recoil() {
    if (!_tfAngle) return;
    engine::GameObject* barrel = _tfAngle.Get();
    const engine::Vec2 rest = barrel->transform().localPosition;
    const float angle = barrel->transform().localRotation * engine::kDegToRad;
    // Worked out in the parent's space, so mirroring needs no case here. At 90 degrees the barrel
    // points to {-1, 0}, and back is rest plus {0.14, 0}.
    const engine::Vec2 back = rest - engine::Vec2{-std::sin(angle), std::cos(angle)} * RECOIL;
    engine::TweenManager& tweens = scene().Tweens();
    // rest is captured by value because the return move starts after this method has ended.
    tweens.MoveLocal(barrel, back, 0.05f).OnComplete([&tweens, barrel, rest] {
        tweens.MoveLocal(barrel, rest, 0.3f).SetEase(engine::Ease::OutBack);
    });
}

engine::Sequence GameItemCannon::ResetBall() {
    co_await engine::WaitSeconds(RESET_SECONDS);
    // The ball may have been destroyed during the wait.
    if (!_bulletRigid2D) co_return;
    _bulletRigid2D->SetVelocity({});
    _bulletRigid2D->SetAngularVelocity(0);
    _bulletRigid2D->SetPosition(_bulletPostion);
    _bulletRigid2D->SetRotation(0);
    _bulletRigid2D->SetBodyType(engine::RigidbodyType2D::Kinematic);
    _bulletRigid2D->gameObject()->SetActive(false);
    engine::Log(engine::LogLevel::Info, "Game item canon - Lose this level");
}

void GameItemCannonBullet::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // A hit after the level has ended must not report another outcome.
    if (play::PlayState::Current().IsEnded()) return;
    if (!collision.gameObject || !collision.gameObject->CompareTag("Nubbo")) return;
    play::ReportOutcome(true);
    engine::Log(engine::LogLevel::Info, "Win this level");
}

}  // namespace items
