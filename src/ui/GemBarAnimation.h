#pragma once
// Makes the gem bar hop when gems arrive: once `jump` is set it rises 25 units, counting the
// new gems as it goes up, and settles back. Moves in physics steps, in the bar's anchored
// position (canvas units).
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/GemAmount.h"

namespace ui {

class GemBarAnimation : public engine::Component {
public:
    static constexpr float JUMP_HEIGHT = 25;  // canvas units
    static constexpr float SPEED = 500;       // canvas units per second, up and down

    // Takes the bar's position now as its resting place.
    void Start() override;
    void FixedUpdate() override;

    bool jump = false;  // set to make the bar hop; cleared at the top
    engine::Ref<GemAmount> gemAmount;
    engine::Ref<engine::RectTransform> rect;  // this object's own when not set
    engine::Vec2 jumpPosition, stayPosition;
    bool isFirstJump = true;  // the gems are counted on the first step of each hop
};

}  // namespace ui
