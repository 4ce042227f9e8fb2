/*
 * Slides the pupil up or down each frame by the bag's height above the hero, adopting the live bag
 * first if none is set.
 */
#include "core/NubboEye.h"

#include "engine/scene/Scene.h"
#include "play/PlayState.h"

namespace core {

void NubboEye::Update() {
    if (!bag) {
        if (const auto& live = play::PlayState::Current().bag) bag = live;
        return;
    }
    if (!nubbo) return;
    const float by = bag->transform().Position().y, ny = nubbo->transform().Position().y;
    // A bag 2 above the hero gives (2 - 1.25) / 2.5 - 0.25 = 0.05. Below about 1.6 the low limit
    // holds.
    engine::Vec2 at = transform().localPosition;
    if (by > ny + FAR_ABOVE)
        at = engine::Vec2::MoveTowards(at, {at.x, 0}, DRIFT_SPEED * scene().time.deltaTime);
    else if (by < ny + FAR_ABOVE)
        at.y = (by - (ny + 1.25f)) / 2.5f - 0.25f;  // each 2.5 of height moves the look by one
    if (at.y > HIGH)
        at.y = HIGH_SNAP;
    else if (at.y < LOW)
        at.y = LOW;
    transform().localPosition = at;
}

}  // namespace core
