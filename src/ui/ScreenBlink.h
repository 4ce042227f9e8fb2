#pragma once
// A black overlay that flashes at random moments: every 0.5 to 3.5 s it darkens to opaque
// black in a tenth of a second, holds for a moment and clears again. Draws its waits from the
// game's seeded randomness, so a run with the same seed flashes at the same frames.
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"

namespace ui {

class ScreenBlink : public engine::Component {
public:
    static constexpr float WAIT_MIN = 0.5f, WAIT_MAX = 3.5f;
    static constexpr float HOLD_MIN = 0.025f, HOLD_MAX = 0.05f;
    static constexpr float FADE_RATE = 10;  // colour units a second

    void Start() override;
    void Update() override;

    float timeWait = 0;                // until the next flash
    float timeBlink = 0;               // until the dark starts to clear
    bool blink = false;                // darkening
    engine::Ref<engine::Image> image;  // its own, taken on its first frame
};

}  // namespace ui
