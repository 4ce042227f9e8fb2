#pragma once
// The hero's template and its entry in the table of level-object kinds.
#include "engine/scene/Prefab.h"
#include "items/LevelKind.h"

namespace prefabs {

engine::Prefab Nubbo();

namespace kinds {
items::LevelKind Hero();
}

}  // namespace prefabs
