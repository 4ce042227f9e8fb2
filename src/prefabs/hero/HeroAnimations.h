#pragma once
// The hero's animation state machine. Entry state "idle" (breathing); the triggers the hero's
// rules set: "idle1" to "idle4" (a wave, a head scratch, a hop, a stretch, each back to idle),
// "walk", "water" (treading water), "sad", and the endings "win", "lose" and "blood" (lose with
// the stain splashing out). An ending holds: only "lose" may still turn into "blood".
#include <memory>

#include "engine/render/anim/AnimatorController.h"

namespace prefabs {

namespace hero {

// Shared by every hero; the clips pose the StickmanRig on the animator's object.
std::shared_ptr<const engine::AnimatorController> StickmanAnimations();

}  // namespace hero

}  // namespace prefabs
