#pragma once
// A rocket: grabs the first drawn shape that touches it and flies off the way it points.
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace items {

class GameItemRocket : public engine::Component {
public:
    engine::Ref<engine::HingeJoint2D> hingeJoint2D;  // off until it grabs a shape
    engine::Ref<engine::GameObject> objEffect;       // the flame, hidden until launch
    engine::Ref<engine::Rigidbody2D> _rigidbody;
    bool isHinge = false;

    static constexpr float STEP = 0.04f;         // units a frame
    static constexpr engine::Vec2 BOUNDS{3, 8};  // of its parent: beyond them it stops
    static constexpr float IGNITION_SECONDS = 0.1f;

    // Grabbed a shape and not yet stopped at its bounds.
    bool IsFlying() const { return isHinge && !landed_; }

    // The first drawn shape that touches it is grabbed, and the rocket launches.
    void OnTriggerStay2D(engine::Collider2D* other) override;

private:
    engine::Sequence Launch();

    bool landed_ = false;
};

}  // namespace items
