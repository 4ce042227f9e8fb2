#pragma once
// Ends a level that has come to rest, so that the player never has to guess when to restart.
// Nothing is judged before the first shape is placed: a player thinking neither wins nor loses
// by waiting. From then on, once nothing that could still change the outcome has moved for
// QUIET_SECONDS, the level is decided:
//   - normal mode: a hero threatened only by obstacles or bees that now lie still has come
//     through (a win); a level whose goal is to bring something to the hero (a waiting bag, a
//     cannon's ball) has not been reached (a loss);
//   - destructive mode: the shapes have failed to hurt him (a loss).
//
// What counts as motion: a body of the level moving by itself faster than MOVING_SPEED (what a
// moving platform carries rides along and does not count); nothing that has left the level for
// good (fallen out, or floating up above the view); never the hero's own body. A body on a hinge
// (rope links and ball, a seesaw's plank, a nailed shape) may swing for ever: its swing does not
// count, but while anything swings the quiet time is one full swing, SWING_SECONDS, so that
// whatever the swing can reach it has reached.
// What counts as pending: a bee on its way, a rocket in flight, a teleport under way, a blast
// going off, a mouse running or about to fire, an obstacle's win still counting, a stroke being
// drawn or checked.
// Endless motions (the hero's walk, moving and turning platforms) stretch the quiet time to a
// full cycle of each, so that whatever they can bring about has happened.
#include "engine/scene/GameObject.h"

namespace drawing {
class StrokeController;
}

namespace core {

class LevelAtRest : public engine::Component {
public:
    static constexpr float QUIET_SECONDS = 2;
    static constexpr float MOVING_SPEED = 0.05f;  // metres a second
    static constexpr float SWING_SECONDS = 3;     // a rope's swing there and back
    // A body below the first or floating above the second has left the level for good.
    static constexpr float FALLEN_HEIGHT = -9;
    static constexpr float FLOWN_HEIGHT = 7.5f;

    void Update() override;

    // Whose strokes the level waits for; without it the level is never decided at rest.
    engine::Ref<drawing::StrokeController> draw;

private:
    struct Motion {
        bool moving = false;    // something that matters moves
        bool swinging = false;  // only bodies on hinges do
    };
    bool AnythingPending() const;
    Motion Survey() const;
    // QUIET_SECONDS (SWING_SECONDS while something swings), or a full cycle of the longest
    // endless motion.
    float QuietNeeded(bool swinging) const;
    void Decide();

    float quiet_ = 0;
};

}  // namespace core
