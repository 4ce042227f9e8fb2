#pragma once
// A bouncy wall: its physics material springs back what hits it; its pad plays the bounce.
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace items {

class BouncyObject : public engine::Component {
public:
    engine::Ref<engine::Animator> ani;

    // The pad springs and the bounce sounds.
    void Bounce();
};

class BouncyWallObject : public engine::Component {
public:
    engine::Ref<BouncyObject> bouncyObject;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace items
