/*
 * Flies the bee as a sequence that Update starts once, when the first shape has been placed and
 * play has not ended. Flight fixes a direction and then moves in small steps, while the trigger
 * callbacks steer it only through isMoving: an overlap clears the flag and an exit sets it again.
 * The hero is caught either by touching the trigger or by the distance check after a step.
 */
#include "items/bee/GameItemBee.h"

#include "drawing/DrawnShape.h"
#include "drawing/StrokeController.h"
#include "engine/physics/Collider2D.h"
#include "foundation/Logger.h"
#include "items/HeroBody.h"
#include "locale_audio/SoundCues.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"

namespace items {

void GameItemBee::Update() {
    const auto* draw = drawing::StrokeController::Instance();
    // startMoving doubles as a latch, so no second flight is started.
    if (!draw || !draw->isStartFailing || startMoving || play::PlayState::Current().IsEnded()) return;
    startMoving = true;
    StartSequence(Flight());
}

engine::Sequence GameItemBee::Flight() {
    auto ready = [this] { return HeroBody() && isMoving; };
    if (!ready()) co_await engine::WaitUntil(ready);
    // Aimed once, so the bee does not follow a hero who moves later.
    direction = (HeroBody()->transform().Position() - transform().Position()).Normalized();
    while (true) {
        // A held bee idles here frame by frame and keeps its direction, so it resumes on the same
        // line.
        if (!isMoving) {
            co_await engine::NextFrame();
            continue;
        }
        transform().SetPosition(transform().Position() + direction * STEP);
        co_await engine::WaitSeconds(STEP_WAIT);
        const engine::GameObject* hero = HeroBody();
        if (hero && engine::Vec2::Distance(transform().Position(), hero->transform().Position()) < CLOSE) {
            isMoving = false;
            play::ReportOutcome(false);
            foundation::Logger::Important("Bee close to you");
            co_return;
        }
    }
}

namespace {
// A stroke still being drawn holds no bee.
bool Holds(const engine::Collider2D* other) {
    return other && !drawing::DrawnShape::IsStrokeInProgress(other->gameObject());
}
}  // namespace

void GameItemBee::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!Holds(other)) return;
    isMoving = false;
    if (!NameHas(*other->gameObject(), "stickman")) {
        locale_audio::sound::Play("beeHit");
        return;
    }
    locale_audio::sound::Play("objHitStick");
    // The result is the flag itself: a sting wins a destructive level and loses any other.
    play::ReportOutcome(play::PlayState::Current().destructive);
    play::Events().heroStung->Raise();
    foundation::Logger::Important("Bee get you");
    locale_audio::sound::Play("beeAttack");
}

// A shape completed while it overlapped the bee sends no new enter: it holds the bee from here.
void GameItemBee::OnTriggerStay2D(engine::Collider2D* other) {
    if (Holds(other) && drawing::DrawnShape::IsDrawnShape(other->gameObject())) isMoving = false;
}

void GameItemBee::OnTriggerExit2D(engine::Collider2D* other) {
    if (Holds(other)) isMoving = true;
}

}  // namespace items
