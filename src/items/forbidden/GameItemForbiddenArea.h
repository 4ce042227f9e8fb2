#pragma once
// An area where strokes may not be drawn: a solid box on the Forbidden layer, sized with its
// sprite.
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace items {

class GameItemForbiddenArea : public engine::Component {
public:
    engine::Ref<engine::BoxCollider2D> _boxColidder;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;

    void SetSize(engine::Vec2 size);
    engine::Vec2 GetSize() const;
};

}  // namespace items
