#pragma once
// The bag: its bubble on water levels, and whether the level waits for the hero to reach it.
#include "engine/physics/CircleCollider2D.h"
#include "engine/scene/GameObject.h"

class BagSnap : public engine::Component {
public:
    engine::Ref<engine::GameObject> nubbo;  // the hero, set by the loader
    engine::Ref<engine::GameObject> ball;   // the bubble drawn around the bag on water levels
    bool isWaitForBag = true;
    engine::Vec2 bagScale{1, 1};
    engine::Ref<engine::CircleCollider2D> _collider;
    bool isWaterLevel = false;
};
