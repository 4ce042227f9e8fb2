#pragma once
// The finger's horizontal movement from frame to frame, in screen pixels.
#include <limits>

#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"

namespace drawing {

class TouchController : public engine::Component {
public:
    float lastTouchX = std::numeric_limits<float>::quiet_NaN();  // none while the finger is up
    float deltaTouchX = 0;

    // Every frame while the level runs.
    void Update() override;
    float DeltaTouchX() const { return deltaTouchX; }
    // The finger went down this frame, on the play area (not on a widget of the UI).
    bool TouchDown() const;
};

}  // namespace drawing
