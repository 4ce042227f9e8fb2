#pragma once
#include <vector>

// A wind zone: a sized trigger box that pushes what is inside it upward.
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "leveldata/LevelData.h"

namespace items {

class GameItemWind : public engine::Component {
public:
    engine::Ref<engine::GameObject> _windTransform;
    engine::Ref<engine::SpriteRenderer> _windImg;  // tiled; its drawn size is the zone's size
    engine::Ref<engine::BoxCollider2D> _boxColidder;

    void SetData(const leveldata::WindObject& data);
    // scaleX and scaleY are not the zone's: they keep their defaults.
    leveldata::WindObject getData() const;
};

// On the zone: the push itself, straight up in the world whatever the zone's turn.
class GameItemWindForce : public engine::Component {
public:
    static constexpr float LIFT = 500;  // force a second of the step

    void OnTriggerStay2D(engine::Collider2D* other) override;
};

// The zone's gust lines, rising through it and fading at its ends, whatever its size.
class WindStreaks : public engine::Component {
public:
    static constexpr float SPEED = 2.5f;  // units a second
    engine::Ref<engine::SpriteRenderer> zone;
    std::vector<engine::Ref<engine::SpriteRenderer>> streaks;

    void Update() override;
};

}  // namespace items
