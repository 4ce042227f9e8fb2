#pragma once
// A nail: pins the first drawn shape that touches it with a hinge.
#include "engine/physics/HingeJoint2D.h"
#include "engine/scene/GameObject.h"

namespace items {

class GameItemNail : public engine::Component {
public:
    engine::Ref<engine::HingeJoint2D> hingeJoint2D;  // off until it pins a shape
    bool isHinge = false;

    // Pins the first placed shape that touches it; later ones are ignored.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
};

}  // namespace items
