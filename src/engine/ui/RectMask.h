#pragma once
// Clips its object's children to its rectangle, for drawing and for the pointer alike.
// Turned masks clip to their bounding box.
#include "engine/scene/Component.h"

namespace engine {

class RectMask final : public Component {};

}  // namespace engine
