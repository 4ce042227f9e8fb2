#pragma once
// On the stick obstacle: takes the first drawn shape that touches it as a rigid part of itself.
#include "engine/scene/GameObject.h"

namespace items {

class GameItemStickObject : public engine::Component {
public:
    bool isHinge = false;

    // Takes the first placed shape that touches it as a rigid part of itself; a stroke still
    // being drawn is taken once it is placed, if it still touches.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
};

}  // namespace items
