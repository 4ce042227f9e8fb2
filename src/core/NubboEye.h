#pragma once
// Moves the hero's pupils to look at the bag.
#include "engine/scene/GameObject.h"

class NubboEye : public engine::Component {
public:
    enum class Direction { Front = 0, Side = 1 };

    Direction direction = Direction::Front;
    engine::Ref<engine::GameObject> nubbo;
    engine::Ref<engine::GameObject> bag;
};
