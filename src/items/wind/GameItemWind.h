#pragma once
// A wind zone: a sized trigger box that pushes what is inside it upward.
#include "leveldata/LevelData.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

class GameItemWind : public engine::Component {
public:
    engine::Ref<engine::GameObject> _windTransform;
    engine::Ref<engine::SpriteRenderer> _windImg;  // tiled; its drawn size is the zone's size
    engine::Ref<engine::BoxCollider2D> _boxColidder;

    void SetData(const WindObject& data);
    // scaleX and scaleY are not the zone's: they keep their defaults.
    WindObject getData() const;
};

// On the zone: the push itself.
class GameItemWindForce : public engine::Component {};
