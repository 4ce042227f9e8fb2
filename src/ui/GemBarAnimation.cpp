/*
 * Moves the bar between its resting place and a point above it, a step at a time. `jump` picks the
 * direction, and reaching the top clears it, which starts the way down.
 */
#include "ui/GemBarAnimation.h"

#include "engine/scene/Scene.h"
#include "foundation/Logger.h"

namespace ui {

void GemBarAnimation::Start() {
    if (!rect) rect = GetComponent<engine::RectTransform>();
    if (!rect) {
        foundation::Logger::Error("GemBarAnimation - no RectTransform to move on " + Name());
        return;
    }
    stayPosition = rect->anchoredPosition;
    jumpPosition = stayPosition + engine::Vec2{0, JUMP_HEIGHT};
}

void GemBarAnimation::FixedUpdate() {
    if (!rect) return;
    // With steps of 0.02 seconds this is 10 units, so the bar rises 10, 20, then 25.
    const float step = SPEED * scene().time.deltaTime;
    if (jump) {
        if (isFirstJump) {
            isFirstJump = false;
            if (gemAmount) gemAmount->UpdateGem();
        }
        rect->anchoredPosition = engine::Vec2::MoveTowards(rect->anchoredPosition, jumpPosition, step);
    } else {
        rect->anchoredPosition = engine::Vec2::MoveTowards(rect->anchoredPosition, stayPosition, step);
    }
    // Exact comparison works because MoveTowards stops on its target.
    if (rect->anchoredPosition.y == jumpPosition.y) {
        jump = false;
        isFirstJump = true;  // the next hop counts its own gems
    }
}

}  // namespace ui
