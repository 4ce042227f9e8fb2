#pragma once
// The player's own component in the level: it keeps the state of the level from the player's
// side and names what it touches in the log.
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace core {

enum class PLAYER_STATUS { IDLE = 0, LEVEL_PASS = 1, LEVEL_FAIL = 2 };

class PlayerController : public engine::Component {
public:
    PLAYER_STATUS CurrentStatus() const { return currentStatus; }
    void SetCurrentStatus(PLAYER_STATUS status) { currentStatus = status; }

    // Once at start-up, by the play controller: takes the rigid body of its own object.
    void GameStart();

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    engine::Ref<engine::Rigidbody2D> rigidbody;

private:
    PLAYER_STATUS currentStatus = PLAYER_STATUS::IDLE;
};

}  // namespace core
