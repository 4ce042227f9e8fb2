#pragma once
// How far two colliders' solid shapes sink into each other: 0 when they only touch or are
// apart. Shapes resting on each other sink by the solver's slop at most, so a depth beyond a few
// hundredths of a unit is an overlap someone placed.
#include "engine/physics/Collider2D.h"

namespace engine {

// Each collider's body placed at its pose (BodyPose() for where it stands now).
float OverlapDepth(const Collider2D& a, const BodyPose& at, const Collider2D& b, const BodyPose& bt);

}  // namespace engine
