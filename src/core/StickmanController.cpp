/*
 * Runs the hero: his look when enabled, his walk and idle moves while the level is played, and his
 * reaction to what touches him. A touch picks an animation, may store a splatter mark, and reports
 * the outcome through play events. The flag set by SetIsAnimation ties these together: once an end
 * animation has begun, the walk is cancelled, the idle loop stops and further touches are ignored.
 * Marks are prepared ahead in nextData, stored by OnBlood and drawn again the next time the hero
 * is enabled.
 */
#include "core/StickmanController.h"

#include <cmath>
#include <string>

#include "drawing/DrawnShape.h"
#include "engine/math/Random.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "foundation/HapticFeedback.h"
#include "locale_audio/SoundCues.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"
#include "progress/GameDataController.h"

namespace core {

namespace {

constexpr double kIdleTickSeconds = 3;
constexpr int kIdleVariants = 4;  // "idle1" to "idle4"

bool Playing() { return play::PlayState::Current().IsPlaying(); }

bool IsWaterLevel() { return play::PlayState::Current().isWaterLevel; }

bool ApproximatelyZero(float value) { return std::fabs(value) < 1e-5f; }

// A stored mark drawn as spSplatter is.
void CopySprite(const engine::SpriteRenderer& from, engine::SpriteRenderer& to) {
    to.texture = from.texture;
    to.source = from.source;
    to.drawMode = from.drawMode;
    to.size = from.size;
    to.tileSize = from.tileSize;
    to.pivot = from.pivot;
    to.color = from.color;
    to.flipX = from.flipX;
    to.flipY = from.flipY;
    to.sortingOrder = from.sortingOrder;
}

}  // namespace

// Cancelling the tweens stops the walk, which would otherwise go on dragging the hero about during
// his end animation.
void StickmanController::SetIsAnimation(bool value) {
    if (value) scene().Tweens().Cancel(gameObject());
    _isAnimation = value;
}

void StickmanController::Trigger(const char* name) {
    if (animator) animator->SetTrigger(name);
}

void StickmanController::Report(bool isPass) { play::ReportOutcome(isPass); }

// --- Enabling ---------------------------------------------------------------------------------

void StickmanController::Awake() {
    // Stung once he is already in an end animation, he takes no second mark. The sting is only
    // shown here; no outcome is reported.
    play::Listen<>(*gameObject(), play::Events().heroStung, [this] {
        if (!_isAnimation) OnBlood();
    });
}

void StickmanController::OnEnable() {
    ShowCurrentLook();
    RedrawStoredMarks();
    PrepareNextMark();
    StartSequence(IdleSequence());
}

// Hats are all hidden first, so changing hats never leaves two on. With 5 hats the valid indices
// are 0 to 4, and index 5 is logged and falls back to hat 0.
void StickmanController::ShowCurrentLook() {
    for (const auto& hat : listHats)
        if (hat) hat->SetActive(false);
    if (!listHats.empty()) {
        int index = progress::GameDataController::CurrentHatID();
        if (index < 0 || index >= static_cast<int>(listHats.size())) {
            engine::Log(engine::LogLevel::Error, "No hat " + std::to_string(index) + " for the hero: wearing hat 0");
            index = 0;
        }
        if (listHats[index]) listHats[index]->SetActive(true);
    }
    if (bodyMesh) bodyMesh->SetFrame(progress::GameDataController::CurrentBodyID());
}

void StickmanController::RedrawStoredMarks() {
    if (!tfSplatter || !spSplatter) return;
    engine::Transform& parent = tfSplatter->transform();
    // Old copies go first, or each enabling would add the stored marks once more. Counting down
    // keeps the remaining indices valid while children are removed at once.
    for (int i = parent.ChildCount() - 1; i >= 0; --i) scene().DestroyImmediate(parent.GetChild(i)->gameObject());
    const auto* look = spSplatter->GetComponent<engine::SpriteRenderer>();
    for (const progress::SplatterData& mark : progress::GameDataController::GetListSplatters()) {
        engine::GameObject* copy = scene().CreateObject(spSplatter->Name(), &parent);
        // The sprite must be on the copy before the mark is applied: OnSetupSpirenderrer writes
        // the colour to an existing renderer, and copying afterwards would overwrite it with the
        // colour of spSplatter.
        if (look) CopySprite(*look, *copy->AddComponent<engine::SpriteRenderer>());
        OnSetupSpirenderrer(copy, mark);
    }
}

// Rolls the place and turn of the next mark before any hit and moves spSplatter there, so the mark
// that OnBlood stores lies where the blood is shown.
void StickmanController::PrepareNextMark() {
    nextData.position = {engine::Random::Range(SPLATTER_MIN_X, SPLATTER_MAX_X),
                         engine::Random::Range(SPLATTER_MIN_Y, SPLATTER_MAX_Y)};
    nextData.rotate = {0, 0, static_cast<float>(engine::Random::Range(0, 360))};
    OnSetupSpirenderrer(spSplatter.Get(), nextData);
    nextData.color = {1, 1, 1, engine::Random::Range(SPLATTER_MIN_ALPHA, 1.f)};
}

// --- Every frame ------------------------------------------------------------------------------

void StickmanController::Update() {
    // winStatus leaves -1 on the first fall, so the loss is reported once and not on every frame
    // the bag stays below.
    if (bag && bag->transform().Position().y < FALLEN_HEIGHT && Playing() && winStatus == -1) {
        winStatus = 0;
        engine::Log(engine::LogLevel::Info, "Lose the level cos can't get the bag");
        Report(false);
    }

    // Level in x keeps the side it faces.
    if (bag) {
        const float bagX = bag->transform().Position().x, heroX = transform().Position().x;
        // Only objStick is mirrored, by a scale of -1 in x, and only when the bag changes sides.
        // The hero's own transform and collider are left alone.
        if (isRight && bagX < heroX) {
            isRight = false;
            if (objStick) objStick->transform().localScale = {-1, 1};
        } else if (!isRight && bagX > heroX) {
            isRight = true;
            if (objStick) objStick->transform().localScale = {1, 1};
        }
    }

    if (Playing() && timeMoving > 0 && !isStartMoving) {
        // Set once, so the walk is not started again on each frame. LevelAtRest also reads it to
        // wait for a full walk there and back.
        isStartMoving = true;
        StartWalk();
    }
}

// speed is the distance of one leg and timeMoving its duration. From x 1 with speed 3 and time 2
// he reaches 4 after 2 seconds and is back at 1 after 4. The axes are separate tweens, so both
// together give a diagonal walk.
void StickmanController::StartWalk() {
    if (!gameObject()->ActiveInHierarchy()) return;
    engine::TweenManager& tweens = scene().Tweens();
    const engine::Vec2 at = transform().localPosition;
    if (!ApproximatelyZero(speed.x)) {
        Trigger("walk");
        tweens.MoveLocalX(gameObject(), at.x + speed.x, timeMoving).SetEase(engine::Ease::Linear).SetPingPong();
    }
    if (!ApproximatelyZero(speed.y))
        tweens.MoveLocalY(gameObject(), at.y + speed.y, timeMoving).SetEase(engine::Ease::Linear).SetPingPong();
}

engine::Sequence StickmanController::IdleSequence() {
    while (!Playing()) co_await engine::NextFrame();
    // Under water one trigger is enough, and the sequence ends there without the idle loop.
    if (IsWaterLevel()) {
        Trigger("water");
        co_return;
    }
    while (true) {
        // Tested after each wait, so an end animation that began meanwhile is not broken by
        // another idle trigger.
        if (_isAnimation) co_return;
        // The upper bound is left out, hence the + 1 to reach idle4. A walking hero skips the
        // trigger, but the loop goes on.
        if (timeMoving <= 0) Trigger(("idle" + std::to_string(engine::Random::Range(1, kIdleVariants + 1))).c_str());
        co_await engine::WaitSeconds(kIdleTickSeconds);
    }
}

// --- Touches ----------------------------------------------------------------------------------

void StickmanController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    // The first deciding touch settles the matter: later ones neither play a sound nor report
    // again.
    if (_isAnimation || play::PlayState::Current().IsEnded()) return;
    engine::GameObject* other = collision.gameObject;
    if (!other) return;
    const bool destructive = play::PlayState::Current().destructive;
    const bool water = IsWaterLevel();

    if (other->CompareTag("Obstacle")) {
        engine::Log(engine::LogLevel::Info, "Lose the level cos can't save nubbo");
        OnAnimLose();
        // An obstacle of the level wounds him in either mode, which is a loss normally and a win
        // in destructive mode, so the mode itself is the result.
        if (!drawing::DrawnShape::IsDrawnShape(other)) {
            OnBlood();
            Report(destructive);
        } else if (destructive) {
            OnBlood();
            Report(true);
        } else {
            Report(false);  // a shape of the player's own leaves no mark
        }
    } else if (other->CompareTag("Bullet") || other->CompareTag("Wall")) {
        // The object is used up by the touch. Either mode counts it as a win; the mode only
        // chooses between the wound and the happy animation.
        scene().Destroy(other);
        Report(true);
        if (destructive)
            OnBlood();
        else
            OnAnimHappy();
        engine::Log(engine::LogLevel::Info, "Happy with the bullet and wall");
    }

    // Returns early, so the bag gets its own sounds without the general touch sounds below.
    if (other->CompareTag("Bag")) {
        OnAnimHappy();
        foundation::HapticFeedback::Generate(foundation::UIFeedbackType::ImpactMedium);
        locale_audio::sound::Play(water ? "listwaterseed" : "listStickSeed");
        locale_audio::sound::Play("prizeCollect");
        Report(true);
        // Switched off at once, so that it is gone from view and play without depending on when
        // the destruction takes effect.
        other->SetActive(false);
        scene().Destroy(other);
        return;
    }
    // Reached by every accepted touch other than the bag, so obstacles and bullets are heard and
    // felt here as well.
    foundation::HapticFeedback::Generate(foundation::UIFeedbackType::ImpactMedium);
    locale_audio::sound::Play(water ? "listwatercollides" : "listStickSound");
    locale_audio::sound::Play("objHitStick");
}

// --- Animations and marks ---------------------------------------------------------------------

void StickmanController::OnAnimLose() {
    // Taken out of play so that nothing can push him about while he loses.
    TakeOutOfPlay();
    Trigger("lose");
    SetIsAnimation(true);
}

void StickmanController::OnBlood() {
    Trigger("blood");
    SetIsAnimation(true);
    // Stores the mark rolled by PrepareNextMark. No new one is rolled until the hero is enabled
    // again.
    progress::GameDataController::AddSplatter(nextData);
    TakeOutOfPlay();
}

// May run twice for one hit, as an obstacle calls both OnAnimLose and OnBlood; the second call
// changes nothing.
void StickmanController::TakeOutOfPlay() {
    if (capsuleCollider2) capsuleCollider2->SetEnabled(false);
    // Without its collider the body would drop through the floor; it stays where it was hit,
    // so that its end animation is seen.
    if (auto* body = GetComponent<engine::Rigidbody2D>()) body->SetSimulated(false);
}

// Unlike the losing animations, this leaves his collider and body working, so he stays standing on
// the floor.
void StickmanController::OnAnimHappy() {
    Trigger("win");
    SetIsAnimation(true);
}

void StickmanController::OnSad() { Trigger("sad"); }

// Reads the mark back from spSplatter, the reverse of OnSetupSpirenderrer. Without it the default
// mark is returned. The scene is flat, so the depth scale is 1 and only the z rotation is filled
// in.
progress::SplatterData StickmanController::GetSplatterData() const {
    progress::SplatterData data;
    if (!spSplatter) return data;
    const engine::Transform& t = spSplatter->transform();
    data.position = t.localPosition;
    data.scale = {t.localScale.x, t.localScale.y, 1};
    data.rotate = {0, 0, t.localRotation};
    if (const auto* sprite = spSplatter->GetComponent<engine::SpriteRenderer>()) data.color = sprite->color;
    return data;
}

// Applies the flat part of the mark: the depth scale and the x and y rotations are not used. An
// object without a sprite is still placed but gets no colour.
void StickmanController::OnSetupSpirenderrer(engine::GameObject* obj, const progress::SplatterData& sp) {
    if (!obj) return;
    engine::Transform& t = obj->transform();
    t.localPosition = sp.position;
    t.localScale = {sp.scale.x, sp.scale.y};
    t.localRotation = sp.rotate.z;
    if (auto* sprite = obj->GetComponent<engine::SpriteRenderer>()) sprite->color = sp.color;
}

}  // namespace core
