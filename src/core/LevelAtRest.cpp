/*
 * Watches the level each frame and reports an outcome once it has been quiet long enough. Update
 * first checks that the level is in play and that nothing is pending, then surveys the moving
 * bodies; either kind of activity sets the quiet time back to zero. QuietNeeded says how long the
 * calm must last, and Decide turns the resting level into a win or a loss. The report ends the
 * level elsewhere, through the status that Update reads.
 */
#include "core/LevelAtRest.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "core/StickmanController.h"
#include "drawing/StrokeController.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "foundation/Logger.h"
#include "items/HeroBody.h"
#include "items/bag/BagSnap.h"
#include "items/bee/GameItemBee.h"
#include "items/cannon/GameItemCannon.h"
#include "items/cannon/MouseAnimation.h"
#include "items/dynamite/GameItemDynamite.h"
#include "items/obstacle/DropObjectWaitingFalling.h"
#include "items/platform/PlatformScale.h"
#include "items/rocket/GameItemRocket.h"
#include "items/teleport/TeleportObject.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"

namespace core {

namespace {

bool NonZero(float value) { return std::fabs(value) > 1e-5f; }

// Objects are looked up afresh on each call, so none is held after it is destroyed. With no object
// of the type the answer is false.
template <class T, class P>
bool AnyOf(const engine::Scene& scene, P pred) {
    const auto all = scene.FindObjectsOfType<T>();
    return std::any_of(all.begin(), all.end(), [&](const T* t) { return pred(*t); });
}

}  // namespace

// The quiet time must be unbroken: after 1.9 calm seconds a single moving frame starts the count
// again from 0.
void LevelAtRest::Update() {
    if (!play::PlayState::Current().IsPlaying() || !draw || !draw->isStartFailing || AnythingPending()) {
        quiet_ = 0;
        return;
    }
    const Motion motion = Survey();
    if (motion.moving) {
        quiet_ = 0;
        return;
    }
    quiet_ += scene().time.deltaTime;
    if (quiet_ >= QuietNeeded(motion.swinging)) Decide();
}

// The longest need wins; they are not added up. With a swing (3), a platform taking 1 second each
// way (2) and a hero walking 4 seconds each way (8), the level must be quiet for 8 seconds.
float LevelAtRest::QuietNeeded(bool swinging) const {
    float needed = swinging ? SWING_SECONDS : QUIET_SECONDS;
    for (const items::PlatformScale* platform : scene().FindObjectsOfType<items::PlatformScale>()) {
        if (!platform->isStartMoving) continue;
        if (NonZero(platform->speed.x) || NonZero(platform->speed.y))
            needed = std::max(needed, 2 * platform->timeMoving);
        // speedRotate is taken as a time here, doubled like timeMoving to cover the turn there and
        // back.
        if (NonZero(platform->maxRotate)) needed = std::max(needed, 2 * platform->speedRotate);
    }
    for (const StickmanController* hero : scene().FindObjectsOfType<StickmanController>())
        if (hero->isStartMoving && !hero->isAnimation()) needed = std::max(needed, 2 * hero->timeMoving);
    return needed;
}

bool LevelAtRest::AnythingPending() const {
    if (draw && (draw->IsTouch() || draw->IsWaitingCheckedFinish())) return true;
    const engine::Scene& s = scene();
    return AnyOf<items::GameItemBee>(s, [](const items::GameItemBee& bee) { return bee.IsFlying(); }) ||
           AnyOf<items::GameItemRocket>(s, [](const items::GameItemRocket& rocket) { return rocket.IsFlying(); }) ||
           AnyOf<items::TeleportObject>(s,
                                        [](const items::TeleportObject& teleport) { return teleport.isTransport; }) ||
           AnyOf<items::GameItemDynamite>(
               s, [](const items::GameItemDynamite& dynamite) { return dynamite.IsBlasting(); }) ||
           AnyOf<items::MouseAnimation>(s, [](const items::MouseAnimation& mouse) { return mouse.IsBusy(); }) ||
           AnyOf<items::DropObjectWaitingFalling>(
               s, [](const items::DropObjectWaitingFalling& drop) { return drop.IsWinPending(); });
}

LevelAtRest::Motion LevelAtRest::Survey() const {
    Motion motion;
    const float step = scene().time.fixedDeltaTime;
    // Without a physics step there is no speed to work out, and the division below needs a step
    // above zero.
    if (step <= 0) return motion;
    // Holds the bodies at both ends of each enabled hinge. A null from a missing body does no
    // harm, since only real bodies are looked up.
    std::unordered_set<const engine::Rigidbody2D*> hinged;
    for (const engine::HingeJoint2D* hinge : scene().FindObjectsOfType<engine::HingeJoint2D>()) {
        if (!hinge->Enabled()) continue;
        hinged.insert(hinge->GetComponent<engine::Rigidbody2D>());
        hinged.insert(hinge->ConnectedBody());
    }
    const engine::GameObject* hero = items::HeroBody();
    for (const engine::Rigidbody2D* body : scene().FindObjectsOfType<engine::Rigidbody2D>()) {
        if (body->BodyType() != engine::RigidbodyType2D::Dynamic || !body->Simulated() || body->gameObject() == hero)
            continue;
        // Gone for good: fallen out, or above the view and still rising (what is thrown up comes back).
        const float y = body->Position().y;
        // At height 8 a body with gravity scale 1 still counts, as it will fall back into the
        // level, while one with scale -1 is passed over.
        if (y < FALLEN_HEIGHT || (y > FLOWN_HEIGHT && body->GravityScale() <= 0)) continue;
        // Travel per step becomes metres a second: with a step of 0.02, 0.002 of travel is 0.1 and
        // counts as motion, while 0.0005 is 0.025 and does not.
        if (body->OwnStepTravel() / step <= MOVING_SPEED) continue;
        if (hinged.count(body)) {
            motion.swinging = true;
        } else {
            motion.moving = true;
            // The rest need not be looked at: Update ignores the swinging flag once something
            // moves.
            return motion;
        }
    }
    return motion;
}

// Called only when nothing is pending, so a bee found here is no longer flying. An unmet goal
// outweighs a threat: with both a still obstacle and a cannon in the level, the result is a loss.
void LevelAtRest::Decide() {
    if (play::PlayState::Current().destructive) {
        foundation::Logger::Important("Can't protect?");
        play::ReportOutcome(false);
        return;
    }
    const engine::Scene& s = scene();
    const auto& bag = play::PlayState::Current().bag;
    const items::BagSnap* snap = bag ? bag->GetComponent<items::BagSnap>() : nullptr;
    const bool goalMissed = (snap && snap->isWaitForBag) || s.FindObjectOfType<items::GameItemCannon>();
    const bool threatened = AnyOf<items::DropObjectWaitingFalling>(
                                s, [](const items::DropObjectWaitingFalling& drop) { return drop._isObstacle; }) ||
                            s.FindObjectOfType<items::GameItemBee>();
    if (threatened && !goalMissed) {
        foundation::Logger::Important("At rest: the hero came through");
        // The mechanic is passed along so that GameController applies its waiting-bag check to
        // this win.
        play::ReportOutcome(true, play::GAME_MECHANIC::PROTECT_NUBBO);
    } else {
        foundation::Logger::Important("At rest: nothing reached the hero");
        play::ReportOutcome(false);
    }
}

}  // namespace core
