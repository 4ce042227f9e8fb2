#pragma once
// A strip of spikes: a sized, tagged sprite whose trigger pops the bag's bubble.
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "leveldata/LevelData.h"

namespace items {

class GameItemSpike : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;  // tiled; its drawn size is the strip's
    engine::Ref<engine::BoxCollider2D> _boxColidder;      // follows the drawn size

    void SetData(const leveldata::SpikeObject& spike);
    leveldata::SpikeObject GetData() const;
};

}  // namespace items
