#pragma once
// On the stick obstacle: takes the first drawn shape that touches it as a rigid part of itself.
#include "engine/scene/GameObject.h"

class GameItemStickObject : public engine::Component {
public:
    bool isHinge = false;

    // Takes the first drawn shape as a rigid part of itself.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
