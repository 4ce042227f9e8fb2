#pragma once
// A forbidden drawing area keeps its solid box as large as its sprite, so what the player sees
// is exactly what stops a stroke.
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Component.h"

namespace drawing {

class ForbiddenArea : public engine::Component {
public:
    engine::Ref<engine::BoxCollider2D> collider;
    engine::Ref<engine::SpriteRenderer> sprite;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace drawing
