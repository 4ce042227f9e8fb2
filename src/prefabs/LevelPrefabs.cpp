/*
 * Calls each template's maker once and registers the result under the level folder.
 */
#include "prefabs/LevelPrefabs.h"

namespace prefabs {

void RegisterLevelPrefabs() {
    for (engine::Prefab (*make)() :
         {Nubbo, Bag, Star, PlatformRect, PlatformCircleTiny, PlatformCircleSmall, PlatformCircleMedium,
          ObstacleCircleSmall, ObstacleCircleMedium, ObstacleStickMedium, ObstacleRect, Cannon, Seesaw, Wind, Teleport,
          ForbiddenArea, Balloon, Spike, Dynamite, Bee, Bouncy, Nail, Rocket, Rope}) {
        engine::Prefab prefab = make();
        // The path is put together before the next line moves the prefab, name included, away; the
        // bag's is "Prefabs/Level/Bag".
        std::string path = kLevelPrefabFolder + prefab.name;
        engine::PrefabLibrary::Register(path, std::move(prefab));
    }
}

}  // namespace prefabs
