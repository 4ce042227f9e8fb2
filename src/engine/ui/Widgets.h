#pragma once
// Small steps that screens are built from: a box placed on its parent, a box that fills it, and
// a flat colour.
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"

namespace engine::widgets {

// A fixed-size box whose `anchor` point (also its pivot) sits `position` from its parent's.
GameObject* Box(GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size);
// A box that fills its parent.
GameObject* Layer(GameObject& parent, const char* name);
// A flat colour on `object`; `blocksPointer` keeps presses from reaching what lies below.
Image* Fill(GameObject& object, Color color, bool blocksPointer);

}  // namespace engine::widgets
