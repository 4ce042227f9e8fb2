#pragma once
// Moves one of the hero's pupils to look at the bag: down toward a bag below, and back to the
// middle, slowly, while the bag is far above. The pupil stays within -0.1 to 0.15 of its rest.
#include "engine/scene/GameObject.h"

namespace core {

class NubboEye : public engine::Component {
public:
    enum class Direction { Front = 0, Side = 1 };  // both look the same way

    static constexpr float FAR_ABOVE = 5;       // the bag this much higher is out of sight
    static constexpr float DRIFT_SPEED = 0.5f;  // back to the middle, units a second
    static constexpr float LOW = -0.1f, HIGH = 0.15f, HIGH_SNAP = 0.1f;

    Direction direction = Direction::Front;
    engine::Ref<engine::GameObject> nubbo;  // the hero
    engine::Ref<engine::GameObject> bag;    // taken from the play controller when not set

    void Update() override;
};

}  // namespace core
