#pragma once
// The templates of the level objects, one per kind the level file places. Each builds its
// object tree with its name, tag, layer, colliders, body, art and the components its kind
// carries (names and tags as the items and the hero look them up).
#include <string>

#include "engine/scene/Prefab.h"

namespace prefabs {

engine::Prefab Nubbo();
engine::Prefab Bag();
engine::Prefab Star();
engine::Prefab PlatformRect();
engine::Prefab PlatformCircleTiny();
engine::Prefab PlatformCircleSmall();
engine::Prefab PlatformCircleMedium();
engine::Prefab ObstacleCircleSmall();
engine::Prefab ObstacleCircleMedium();
engine::Prefab ObstacleStickMedium();
engine::Prefab ObstacleRect();
engine::Prefab Cannon();
engine::Prefab Seesaw();
engine::Prefab Wind();
engine::Prefab Teleport();
engine::Prefab ForbiddenArea();
engine::Prefab Balloon();
engine::Prefab Spike();
engine::Prefab Dynamite();
engine::Prefab Bee();
engine::Prefab Bouncy();
engine::Prefab Nail();
engine::Prefab Rocket();
engine::Prefab Rope();

// Where the library keeps a level template: "Prefabs/Level/" followed by its object name.
inline constexpr const char* kLevelPrefabFolder = "Prefabs/Level/";
// Registers all 24 templates in engine::PrefabLibrary.
void RegisterLevelPrefabs();

}  // namespace prefabs
