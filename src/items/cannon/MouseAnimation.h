#pragma once
// A cannon's gunner: sleeps until something falls on it, then runs to the cannon's trigger and
// fires. The flags are the inputs of its animation state machine, whose clips call back Run,
// Fire and Cheers at their key moments. A running mouse that has not fired 5 s after a landing,
// or that ends below the view, loses the level.
#include <memory>
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/anim/AnimationClip.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"

namespace items {

class GameItemCannon;

class MouseAnimation : public engine::Component, public engine::AnimationEventReceiver {
public:
    static constexpr float RUN_SPEED = 2;     // units a second
    static constexpr float ARRIVE_X = 0.01f;  // strict bounds around the trigger point
    static constexpr float ARRIVE_Y = 0.2f;
    static constexpr float GROUND_GRACE = 0.05f;  // seconds it still stands after leaving a platform
    static constexpr float CHECK_SECONDS = 5;     // after a landing, the stop and stuck checks

    bool surprise = false;
    bool trigger = false;
    bool awake = false;
    bool stop = false;
    float timeGroundOut = 0;
    bool groundOut = false;
    bool ground = false;
    bool run = false;
    bool runAway = false;
    float runAwayDirection = 1;
    engine::Ref<GameItemCannon> cannon;
    std::vector<engine::Ref<MouseAnimation>> otherMouses;
    engine::Ref<engine::GameObject> question;         // the question mark over the mouse
    engine::Ref<engine::GameObject> triggerPosition;  // the point the mouse runs to
    engine::Ref<engine::GameObject> Nubbo;            // found at start as "Nubbo(Clone)"
    bool _isFired = false;

    // Running to its trigger or away, or about to fire.
    bool IsBusy() const { return !stop && (run || runAway || (trigger && !_isFired)); }

    // Clip events.
    void Run();
    void Fire();
    void Cheers();
    // Below the bottom edge of the view.
    bool CheckMiceMoveOutCamera() const;

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnCollisionExit2D(const engine::Collision2D& collision) override;
    void OnAnimationEvent(const engine::AnimationEvent& event) override;

    // The gunner's state machine: asleep, surprised, running, at the trigger, firing, cheering,
    // stopped. `looks` gives the picture of each state.
    struct Looks {
        std::string asleep, surprised, running, cheering;
    };
    static std::shared_ptr<const engine::AnimatorController> States(const Looks& looks);

private:
    void RunToTrigger();
    void CountGroundOut();
    void Face(bool right);
    void MoveTowards(engine::Vec2 target);
    void StopMouse();
    void LoseStuck();
    engine::Sequence StopCheck();
    engine::Sequence StuckCheck();

    engine::Ref<engine::Animator> animator_;
    engine::Ref<engine::Rigidbody2D> body_;
};

}  // namespace items
