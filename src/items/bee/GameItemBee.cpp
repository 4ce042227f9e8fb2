#include "items/bee/GameItemBee.h"

#include "drawing/ZentrikDrawController.h"
#include "drawing/ZentrikDrawObject.h"
#include "engine/physics/Collider2D.h"
#include "foundation/Logger.h"
#include "items/HeroBody.h"
#include "locale_audio/SoundCues.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"

void GameItemBee::Update() {
    const auto* draw = Zentrik::UI::ZentrikDrawController::Instance();
    if (!draw || !draw->isStartFailing || startMoving || play::PlayState::Current().IsEnded()) return;
    startMoving = true;
    StartSequence(Flight());
}

engine::Sequence GameItemBee::Flight() {
    auto ready = [this] { return items::HeroBody() && isMoving; };
    if (!ready()) co_await engine::WaitUntil(ready);
    direction = (items::HeroBody()->transform().Position() - transform().Position()).Normalized();
    while (true) {
        if (!isMoving) {
            co_await engine::NextFrame();
            continue;
        }
        transform().SetPosition(transform().Position() + direction * STEP);
        co_await engine::WaitSeconds(STEP_WAIT);
        const engine::GameObject* hero = items::HeroBody();
        if (hero && engine::Vec2::Distance(transform().Position(), hero->transform().Position()) < CLOSE) {
            isMoving = false;
            play::ReportOutcome(false);
            Zentrik::Logger::Important("Bee close to you");
            co_return;
        }
    }
}

namespace {
// A stroke still being drawn holds no bee.
bool Holds(const engine::Collider2D* other) {
    return other && !Zentrik::UI::ZentrikDrawObject::IsStrokeInProgress(other->gameObject());
}
}  // namespace

void GameItemBee::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!Holds(other)) return;
    isMoving = false;
    if (!items::NameHas(*other->gameObject(), "stickman")) {
        sound::Play("beeHit");
        return;
    }
    sound::Play("objHitStick");
    play::ReportOutcome(play::PlayState::Current().destructive);
    play::Events().heroStung->Raise();
    Zentrik::Logger::Important("Bee get you");
    sound::Play("beeAttack");
}

// A shape completed while it overlapped the bee sends no new enter: it holds the bee from here.
void GameItemBee::OnTriggerStay2D(engine::Collider2D* other) {
    if (Holds(other) && Zentrik::UI::ZentrikDrawObject::IsDrawnShape(other->gameObject())) isMoving = false;
}

void GameItemBee::OnTriggerExit2D(engine::Collider2D* other) {
    if (Holds(other)) isMoving = true;
}
