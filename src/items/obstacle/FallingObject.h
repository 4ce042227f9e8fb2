#pragma once
// A falling thing of the level: one that waits falls once the first shape is placed.
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace items {

class FallingObject : public engine::Component {
public:
    void Update() override;

    bool _isWaitingFallingObject = false;
    engine::Ref<engine::Rigidbody2D> _rigidbody;
};

}  // namespace items
