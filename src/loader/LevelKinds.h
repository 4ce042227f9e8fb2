#pragma once
// The table of every level-object kind, in building order: the hero and the bag, then each list
// of the level file. The loader, its clearing and appear step, the scene writer and the design
// tool walk it.
#include <string_view>
#include <vector>

#include "items/LevelKind.h"

namespace loader {

const std::vector<items::LevelKind>& LevelKinds();
// The kind whose template is named `name` ("Star", "platform_rect"); null for none.
const items::LevelKind* FindLevelKind(std::string_view name);

// Where the template library keeps a level template: "Prefabs/Level/" followed by its name.
inline constexpr const char* kLevelPrefabFolder = "Prefabs/Level/";
// Registers every kind's template in engine::PrefabLibrary.
void RegisterLevelPrefabs();

}  // namespace loader
