/*
 * Turns the held pointer's x into a difference per frame, with NaN marking that there is no
 * earlier position.
 */
#include "drawing/TouchController.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/ui/UI.h"
#include "play/PlayState.h"

namespace drawing {

void TouchController::Update() {
    const auto* input = scene().System<engine::Input>();
    if (!input || !play::PlayState::Current().PartsRun()) return;
    if (input->PointerHeld()) {
        float x = input->PointerPosition().x;
        // The first held frame gives 0, so a new touch causes no jump; moving from 100 to 112
        // gives 12.
        deltaTouchX = std::isnan(lastTouchX) ? 0 : x - lastTouchX;
        lastTouchX = x;
    } else if (input->PointerUp()) {
        lastTouchX = std::numeric_limits<float>::quiet_NaN();
        deltaTouchX = 0;
    }
}

bool TouchController::TouchDown() const {
    const auto* input = scene().System<engine::Input>();
    return input && input->PointerDown() && engine::UI::Current() && !engine::UI::IsPointerOverWidget();
}

}  // namespace drawing
