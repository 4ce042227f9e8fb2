#pragma once
// A bee: flies straight at the hero once the first drawn shape is placed. A shape in its way
// holds it while they overlap; reaching the hero loses the level (wins a destructive one).
#include "engine/scene/GameObject.h"

namespace items {

class GameItemBee : public engine::Component {
public:
    static constexpr float STEP = 0.06f;  // units a frame
    static constexpr float CLOSE = 0.2f;  // this near the hero is caught
    static constexpr float STEP_WAIT = 0.01f;

    engine::Vec2 direction;  // unit direction of flight, fixed when the flight starts
    bool isMoving = true;
    bool startMoving = false;

    // On its way to the hero: started and not held by anything in its path.
    bool IsFlying() const { return startMoving && isMoving; }

    void Update() override;
    // Anything it meets holds it while they overlap, but a stroke still being drawn.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    engine::Sequence Flight();
};

}  // namespace items
