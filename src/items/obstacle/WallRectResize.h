#pragma once
// A wall that hangs where it is placed until a ball, a mouse or another wall hits it; then it
// falls. A drawn shape does not bring it down.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace items {

class WallRectResize : public engine::Component {
public:
    engine::Ref<engine::BoxCollider2D> _boxCollider;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    engine::Ref<engine::Rigidbody2D> _rigidbody;

    void Start() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace items
