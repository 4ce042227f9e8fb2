/*
 * Looks up the rigid body when GameStart is called and logs the names of objects it collides with.
 */
#include "core/PlayerController.h"

#include "engine/physics/Collision2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace core {

// Stays null if the object has no rigid body.
void PlayerController::GameStart() { rigidbody = GetComponent<engine::Rigidbody2D>(); }

void PlayerController::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.gameObject) engine::Log(engine::LogLevel::Info, collision.gameObject->Name());
}

}  // namespace core
