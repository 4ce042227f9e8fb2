#pragma once
// A rope holds still where the level hung it, raised or not, until the first shape is placed;
// then its links and the iron ball at its end swing free.
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace items {

class RopeSwing : public engine::Component {
public:
    // The links, root first, then the ball: kinematic (held) until the swing starts.
    std::vector<engine::Ref<engine::Rigidbody2D>> bodies;
    bool isHeld = true;

    void Update() override;
};

}  // namespace items
