#pragma once
// A piece of a stretchable platform's rounded outline (a corner or one of the two crossing
// bands), kept in place as the platform's picture changes size; it also keeps the platform's
// rounded collider fitted to the drawn size (PlatformScale::FitCollider).
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "items/platform/PlatformScale.h"

namespace items {

class PlatformTexture : public engine::Component {
public:
    enum class Shape {
        CircleTopRight = 0,
        CircleTopLeft = 1,
        CircleBottomRight = 2,
        CircleBottomLeft = 3,
        SquareHorizontal = 4,
        SquareVerticle = 5,
    };
    // Below this picture size (while the platform appears) the pieces are hidden.
    static constexpr float kMinSize = 0.5f;

    Shape shape = Shape::SquareHorizontal;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;  // the platform's sprite, whose size it follows
    engine::Ref<engine::BoxCollider2D> boxCollider2D;
    float minColliderCore = PlatformScale::kMinCore;

    void Update() override;
};

}  // namespace items
