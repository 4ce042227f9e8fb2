#pragma once
// Swings a UI element left and right about its place, on unscaled time so it keeps moving
// while the game is paused.
#include "engine/scene/Component.h"

namespace ui {

class SwingMotion : public engine::Component {
public:
    void Update() override;

    float speedMultiplier = 1;
    float xOffset = 0;          // the full swing, canvas units
    float alpha = -1.5707964f;  // phase, radians
};

}  // namespace ui
