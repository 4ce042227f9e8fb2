#pragma once
// On the stick obstacle: takes the first drawn shape that touches it as a rigid part of itself.
#include "engine/scene/GameObject.h"

class GameItemStickObject : public engine::Component {
public:
    bool isHinge = false;
};
