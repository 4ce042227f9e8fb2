#pragma once
// Keeps a star effect on its marker, every physics step.
#include "engine/scene/GameObject.h"

namespace core {

class StarFaint : public engine::Component {
public:
    void FixedUpdate() override {
        if (starCoordinate) transform().SetPosition(starCoordinate->transform().Position());
    }

    engine::Ref<engine::GameObject> starCoordinate;
};

// Marks the objects of the end-of-level animation; it has no behaviour of its own.
class EndGameAnimation : public engine::Component {};

}  // namespace core
