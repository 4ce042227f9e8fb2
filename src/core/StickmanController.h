#pragma once
// The hero's own rules: what touching it means, its walk, its facing and end animations, and
// the blood marks it carries between levels. The loader hands it the bag and the walk.
//
// Touches are judged by the other body's tag, and only while the level is not over and no end
// animation plays: an "Obstacle" loses the level (a level obstacle leaves a blood mark; the
// destructive variant wins instead), a "Bullet" or "Wall" wins, the "Bag" wins and is taken.
// Every report passes GET_BAG.
#include <vector>

#include "core/HeroSkin.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "progress/GameData.h"

namespace core {

class StickmanController : public engine::Component {
public:
    static constexpr float FALLEN_HEIGHT = -9;  // a bag below it is lost

    // Where a new blood mark may land, in the marks' space; its turn is a whole degree.
    static constexpr float SPLATTER_MIN_X = -1.5f, SPLATTER_MAX_X = 1.5f;
    static constexpr float SPLATTER_MIN_Y = -3.5f, SPLATTER_MAX_Y = -1;
    static constexpr float SPLATTER_MIN_ALPHA = 0.2f;

    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::GameObject> bag;                    // the live bag, set by the loader
    engine::Ref<engine::GameObject> spSplatter;             // the blood mark shown by the blood animation; the
                                                            // template of the stored marks too
    engine::Ref<engine::GameObject> tfSplatter;             // parent of the stored blood marks
    std::vector<engine::Ref<engine::GameObject>> listHats;  // one per hat index; exactly one shown
    engine::Ref<HeroSkin> bodyMesh;                         // body skin, chosen by index
    engine::Ref<engine::CapsuleCollider2D> capsuleCollider2;
    engine::Ref<engine::GameObject> objStick;  // the visual root, mirrored to face the bag
    engine::Vec2 speed;                        // one leg of the walk
    float timeMoving = 0;                      // seconds per leg; 0 = standing
    bool isStartMoving = false;
    progress::SplatterData nextData;  // the mark the next hit stores
    bool isRight = true;
    int winStatus = -1;  // -1 undecided, 0 lost, 1 won (the bag-fall rule only)
    bool _isAnimation = false;

    bool isAnimation() const { return _isAnimation; }
    // True stops every motion animation of the hero first (so a hit stops the walk at once).
    void SetIsAnimation(bool value);

    // The end animations; the touch rules call them, and a bee that reaches the hero calls
    // OnBlood.
    void OnAnimLose();
    void OnBlood();  // also stores nextData with the progression record
    void OnAnimHappy();
    void OnSad();

    // The mark spSplatter shows now.
    progress::SplatterData GetSplatterData() const;
    // Puts a mark on `obj`: local position, scale, turn and sprite colour.
    static void OnSetupSpirenderrer(engine::GameObject* obj, const progress::SplatterData& sp);

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void ShowCurrentLook();
    void RedrawStoredMarks();
    void PrepareNextMark();
    void StartWalk();
    // The lose and blood animations: nothing touches the hero any more and it holds still.
    void TakeOutOfPlay();
    engine::Sequence IdleSequence();
    void Trigger(const char* name);
    // To the play controller, when there is one.
    static void Report(bool isPass);
};

}  // namespace core
