#include "items/platform/PlatformScale.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "play/PlayState.h"

namespace items {

namespace {
bool NearlyZero(float v) { return std::fabs(v) < 1e-5f; }
}  // namespace

void PlatformScale::SetData(const leveldata::PlatformData& platform) {
    speed = platform.speed;
    timeMoving = platform.timeMoving;
    speedRotate = platform.speedRotate;
    maxRotate = platform.maxRotate;
}

void PlatformScale::FitCollider(engine::BoxCollider2D& box, engine::Vec2 size, float minCore) {
    // The rounding is what the drawn size adds to the box, so the two together fill the drawn
    // size; a thin one is rounded by less, down to a box of minCore (half its thickness when it
    // is thinner still). While it grows from nothing the collider waits until it is at least a
    // centimetre each way.
    const float thinner = std::min(size.x, size.y);
    const bool hasArea = thinner >= kMinColliderSize;
    if (hasArea) {
        const float rounding = std::min(kRounding, thinner - std::min(minCore, thinner / 2));
        box.SetEdgeRadius(rounding / 2);
        box.SetSize({size.x - rounding, size.y - rounding});
    }
    box.SetEnabled(hasArea);
}

engine::Vec2 PlatformScale::PictureSize() const {
    const auto* sprite = GetComponent<engine::SpriteRenderer>();
    const engine::Vec2 size = sprite ? sprite->size : engine::Vec2{};
    return {size.x * pictureGrowth, size.y};
}

void PlatformScale::Start() {
    boxCollider_ = GetComponent<engine::BoxCollider2D>();
    sprite_ = GetComponent<engine::SpriteRenderer>();
}

void PlatformScale::Update() {
    if (sprite_) {
        const engine::Vec2 shown = PictureSize();
        if (platformFill) platformFill->size = shown;
        if (boxCollider_) FitCollider(*boxCollider_, sprite_->size);
        if (maskTranfrom) maskTranfrom->transform().localScale = shown * kMaskFraction;
    }
    if (play::PlayState::Current().IsPlaying() && !isStartMoving) {
        isStartMoving = true;
        StartMoving();
    }
}

void PlatformScale::StartMoving() {
    const bool moves = !NearlyZero(speed.x) || !NearlyZero(speed.y);
    const bool turns = !NearlyZero(maxRotate);
    if (!moves && !turns) return;
    // Driven as a kinematic body rather than moved, so that what rests on it rides along.
    auto* body = GetComponent<engine::Rigidbody2D>();
    if (!body) body = gameObject()->AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    const engine::Ref<engine::Rigidbody2D> driven(body);
    engine::GameObject* platform = gameObject();
    engine::TweenManager& tweens = scene().Tweens();
    if (moves) {
        const engine::Vec2 at = transform().Position();
        tweens
            .Value(platform, engine::Vec2{}, speed, timeMoving,
                   [driven, at](engine::Vec2 offset) {
                       if (driven) driven->MovePosition(at + offset);
                   })
            .SetEase(engine::Ease::Linear)
            .SetPingPong();
    }
    if (turns) {
        const float from = transform().Rotation();
        tweens
            .Value(platform, from, maxRotate, speedRotate,
                   [driven](float degrees) {
                       if (driven) driven->MoveRotation(degrees);
                   })
            .SetEase(engine::Ease::Linear)
            .SetPingPong();
    }
}

}  // namespace items
