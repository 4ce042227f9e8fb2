#pragma once
// The level-object kinds the items bring: each kind's template (templates::) and its entry in the
// table of kinds (kinds::), both defined in the kind's own folder with its behaviour and art.
// The hero's kind comes with the hero (prefabs/hero).
#include "engine/scene/Prefab.h"
#include "items/LevelKind.h"

namespace items {

namespace templates {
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
}  // namespace templates

namespace kinds {
LevelKind Bag();
LevelKind Star();
LevelKind PlatformRect();
LevelKind PlatformCircleTiny();
LevelKind PlatformCircleSmall();
LevelKind PlatformCircleMedium();
LevelKind ObstacleCircleSmall();
LevelKind ObstacleCircleMedium();
LevelKind ObstacleStickMedium();
LevelKind ObstacleRect();
LevelKind Cannon();
LevelKind Seesaw();
LevelKind Wind();
LevelKind Teleport();
LevelKind ForbiddenArea();
LevelKind Balloon();
LevelKind Spike();
LevelKind Dynamite();
LevelKind Bee();
LevelKind Bouncy();
LevelKind Nail();
LevelKind Rocket();
LevelKind Rope();
}  // namespace kinds

}  // namespace items
