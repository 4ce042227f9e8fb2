#pragma once
// The hero's own rules: what touching it means, its walk, its facing and end animations, and
// the blood marks it carries between levels. The loader hands it the bag and the walk.
#include <vector>

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "progress/GameData.h"

class StickmanController : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> bag;         // the live bag, set by the loader
    engine::Ref<engine::GameObject> hip;
    engine::Ref<engine::GameObject> spSplatter;  // the blood mark shown by the blood animation
    engine::Ref<engine::GameObject> tfSplatter;  // parent of the stored blood marks
    std::vector<engine::Ref<engine::GameObject>> listHats;  // one per hat index
    engine::Ref<engine::SpriteRenderer> bodyMesh;           // body skin, chosen by index
    engine::Ref<engine::CapsuleCollider2D> capsuleCollider2;
    engine::Ref<engine::GameObject> objStick;    // the visual root, mirrored to face the bag
    engine::Vec2 speed;                          // one leg of the walk
    float timeMoving = 0;                        // seconds per leg; 0 = standing
    bool isStartMoving = false;
    SplatterData nextData;
    int TimeWait = 0;
    bool isRight = true;
    int winStatus = -1;  // -1 undecided, 0 lost, 1 won
    bool _isAnimation = false;
};
