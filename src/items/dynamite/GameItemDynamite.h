#pragma once
// Dynamite: goes off when a moving body enters it and throws nearby bodies away.
#include <vector>

#include "leveldata/LevelData.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"

class GameItemDynamite : public engine::Component {
public:
    engine::Ref<engine::GameObject> explode;      // the blast, inactive until the explosion
    engine::Ref<engine::GameObject> _tfPosition;  // placed by the level file
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> sprite;
    bool isActive = false;  // has gone off

    void SetData(const DynamiteObject& data);
    DynamiteObject GetData() const;
};

// On the blast: the colliders already pushed, so each is pushed once.
class GameItemDynamiteAction : public engine::Component {
public:
    std::vector<engine::Ref<engine::Collider2D>> _listCollision;
};
