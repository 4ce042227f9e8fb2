#pragma once
// The bag: whether the level waits for the hero to reach it, and its bubble on water levels.
// Under water the bag hovers inside its bubble until the first shape is placed, then floats up;
// a waiting bag that rises out of the level (floating, or on a balloon) loses it, and a spike
// pops the bubble so that the bag sinks like any other.
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"

namespace items {

class BagSnap : public engine::Component {
public:
    static constexpr float FLY_AWAY_HEIGHT = 7.5f;  // a waiting bag above it is lost
    static constexpr float BAG_RADIUS = 0.45f;      // the bag itself, once its bubble is gone
    static constexpr float BUBBLE_RADIUS = 0.72f;
    static constexpr float BUBBLE_GRAVITY = -0.5f;  // it floats up, as everything under water does

    engine::Ref<engine::GameObject> nubbo;  // the hero, set by the loader
    engine::Ref<engine::GameObject> ball;   // the bubble drawn around the bag on water levels
    bool isWaitForBag = true;               // set from the level file by the loader
    engine::Vec2 bagScale{1, 1};            // the bag's scale on its first frame
    engine::Ref<engine::CircleCollider2D> _collider;
    bool isWaterLevel = false;
    bool isHovering = false;  // under water, until the first shape is placed

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace items
