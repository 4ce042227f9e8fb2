/*
 * Builds the one table of kinds and offers a search by name and the registration of templates. The
 * table is made on the first call and never changes, so pointers into it and positions in it stay
 * valid; LevelManager keys its own lists by those positions.
 */
#include "loader/LevelKinds.h"

#include <string>

#include "items/ItemKinds.h"
#include "prefabs/hero/HeroKind.h"

const std::vector<LevelKind>& LevelKinds() {
    // The hero must stay first: LevelManager::GetLevelData takes the front list for the hero's.
    static const std::vector<LevelKind> table = {
        kinds::Hero(),
        kinds::Bag(),
        kinds::PlatformRect(),
        kinds::Star(),
        kinds::PlatformCircleTiny(),
        kinds::PlatformCircleSmall(),
        kinds::PlatformCircleMedium(),
        kinds::ObstacleCircleSmall(),
        kinds::ObstacleCircleMedium(),
        kinds::ObstacleStickMedium(),
        kinds::ObstacleRect(),
        kinds::Cannon(),
        kinds::Seesaw(),
        kinds::Wind(),
        kinds::ForbiddenArea(),
        kinds::Balloon(),
        kinds::Spike(),
        kinds::Dynamite(),
        kinds::Teleport(),
        kinds::Bee(),
        kinds::Bouncy(),
        kinds::Nail(),
        kinds::Rocket(),
        kinds::Rope(),
    };
    return table;
}

const LevelKind* FindLevelKind(std::string_view name) {
    for (const LevelKind& kind : LevelKinds())
        if (kind.name == name) return &kind;
    return nullptr;
}

void RegisterLevelPrefabs() {
    for (const LevelKind& kind : LevelKinds()) {
        engine::Prefab prefab = kind.prefab();
        // Built before the move below, which may empty prefab.name.
        std::string path = kLevelPrefabFolder + prefab.name;
        engine::PrefabLibrary::Register(path, std::move(prefab));
    }
}
