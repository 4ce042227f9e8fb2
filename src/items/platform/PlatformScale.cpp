#include "items/platform/PlatformScale.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenManager.h"
#include "play/PlayState.h"

namespace {
bool NearlyZero(float v) { return std::fabs(v) < 1e-5f; }
}  // namespace

void PlatformScale::SetData(const PlatformData& platform) {
    speed = platform.speed;
    timeMoving = platform.timeMoving;
    speedRotate = platform.speedRotate;
    maxRotate = platform.maxRotate;
}

void PlatformScale::FitCollider(engine::BoxCollider2D& box, engine::Vec2 size) {
    // A platform thinner than its rounding is rounded by less, so that it keeps its whole
    // outline. While it grows from nothing the collider waits until it is at least a
    // centimetre each way.
    const float rounding = std::min(kRounding, std::min(size.x, size.y) - kMinBox);
    const bool hasArea = rounding > 0;
    if (hasArea) {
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
    engine::GameObject* platform = gameObject();
    engine::TweenManager& tweens = scene().Tweens();
    const engine::Vec2 at = transform().localPosition;
    if (!NearlyZero(speed.x))
        tweens.MoveLocalX(platform, at.x + speed.x, timeMoving).SetEase(engine::Ease::Linear).SetPingPong();
    if (!NearlyZero(speed.y))
        tweens.MoveLocalY(platform, at.y + speed.y, timeMoving).SetEase(engine::Ease::Linear).SetPingPong();
    if (!NearlyZero(maxRotate))
        tweens.Rotate(platform, maxRotate, speedRotate).SetEase(engine::Ease::Linear).SetPingPong();
}
