#pragma once
// On a level obstacle that threatens the hero: it hangs without a body until the first shape is
// placed, then falls. In a normal level the player wins once a drawn shape has held it off for
// a second, or once it falls out of the level; in a destructive level one that falls out is
// destroyed, so it no longer counts as an obstacle left.
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace items {

class DropObjectWaitingFalling : public engine::Component {
public:
    static constexpr float FALLEN_HEIGHT = -9;     // below this it has fallen out of the level
    static constexpr float MASS_SCALE = 0.125f;    // of the mass its colliders give
    static constexpr float WATER_GRAVITY = -0.5f;  // it floats up on a water level
    static constexpr float TOUCH_COUNT = 2;        // set at a shape's touch; the win comes at 1

    // A shape has held it off and the win it earns is still to come.
    bool IsWinPending() const;

    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    bool _isObstacle = false;  // false on walls: only their fall out of a destructive level counts
    engine::Ref<engine::Rigidbody2D> _rigidbody;
    float countingWinLose = 0;
    // A touch slower than this while the count runs does not start it again: a ball hanging on
    // a rope that rests against the shape keeps touching it anew.
    float retouchSpeed = 0;

private:
    void StartFalling();
    void ReportWin();
};

}  // namespace items
