#pragma once
// A falling thing of the level: one that waits falls once the first shape is placed, and a
// dangerous one that reaches the hero while the level is played loses it.
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

class ZentrikDropObject : public engine::Component {
public:
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    bool _isWaitingFallingObject = false;
    bool _isDangerous = false;
    engine::Ref<engine::Rigidbody2D> _rigidbody;
};
