#pragma once
// Dynamite: goes off when a moving body enters it and throws nearby bodies away.
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "leveldata/LevelData.h"

namespace items {

class GameItemDynamite : public engine::Component {
public:
    engine::Ref<engine::GameObject> explode;      // the blast, inactive until the explosion
    engine::Ref<engine::GameObject> _tfPosition;  // placed by the level file
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> sprite;
    bool isActive = false;  // has gone off

    static constexpr float BLAST_SECONDS = 0.5f;  // the blast reaches for this long
    static constexpr float REMOVE_SECONDS = 5;    // then the spent dynamite goes

    // Its blast is out, throwing what it reaches.
    bool IsBlasting() const { return isActive && explode && explode->ActiveSelf(); }

    void SetData(const leveldata::DynamiteObject& data);
    leveldata::DynamiteObject GetData() const;

    // A moving (dynamic or static) body sets it off; a kinematic one does not.
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    engine::Sequence GoOff();
};

// On the blast: the colliders already pushed, so each is pushed once.
class GameItemDynamiteAction : public engine::Component {
public:
    static constexpr float FORCE = 400;

    std::vector<engine::Ref<engine::Collider2D>> _listCollision;

    // Throws each body it reaches once; a drawn shape is thrown by one blast at most, and a
    // stroke still being drawn not at all.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
};

}  // namespace items
