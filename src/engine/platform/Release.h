#pragma once
// The last step of a run: whatever the system layer still holds (its subsystems, hints, the
// locale list) goes, so that a leak checker sees only the game's own.
namespace engine::platform {

void Release();

}  // namespace engine::platform
