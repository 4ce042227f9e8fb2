#pragma once
// A bee: flies straight at the hero once the first drawn shape is placed.
#include "engine/scene/GameObject.h"

class GameItemBee : public engine::Component {
public:
    engine::Vec2 direction;  // unit direction of flight, fixed when the flight starts
    bool isMoving = true;
    bool startMoving = false;
};
