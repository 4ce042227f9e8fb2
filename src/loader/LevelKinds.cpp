/*
 * Gathers the kinds' descriptions into one table, built on first use, and answers name lookups and
 * template registration from it. A kind's place in the table is also its index in LevelManager's
 * templates and object lists.
 */
#include "loader/LevelKinds.h"

#include <string>

#include "items/ItemKinds.h"
#include "prefabs/hero/HeroKind.h"

namespace loader {

const std::vector<items::LevelKind>& LevelKinds() {
    // The hero has to stay first: LevelManager::GetLevelData takes the first object list for the
    // hero's.
    static const std::vector<items::LevelKind> table = {
        prefabs::kinds::Hero(),
        items::kinds::Bag(),
        items::kinds::PlatformRect(),
        items::kinds::Star(),
        items::kinds::PlatformCircleTiny(),
        items::kinds::PlatformCircleSmall(),
        items::kinds::PlatformCircleMedium(),
        items::kinds::ObstacleCircleSmall(),
        items::kinds::ObstacleCircleMedium(),
        items::kinds::ObstacleStickMedium(),
        items::kinds::ObstacleRect(),
        items::kinds::Cannon(),
        items::kinds::Seesaw(),
        items::kinds::Wind(),
        items::kinds::ForbiddenArea(),
        items::kinds::Balloon(),
        items::kinds::Spike(),
        items::kinds::Dynamite(),
        items::kinds::Teleport(),
        items::kinds::Bee(),
        items::kinds::Bouncy(),
        items::kinds::Nail(),
        items::kinds::Rocket(),
        items::kinds::Rope(),
    };
    return table;
}

// The pointer leads into the table itself, so subtracting the table's start gives the kind's
// index.
const items::LevelKind* FindLevelKind(std::string_view name) {
    for (const items::LevelKind& kind : LevelKinds())
        if (kind.name == name) return &kind;
    return nullptr;
}

void RegisterLevelPrefabs() {
    for (const items::LevelKind& kind : LevelKinds()) {
        engine::Prefab prefab = kind.prefab();
        // Made in its own statement, so that the name is read before the template is moved from.
        std::string path = kLevelPrefabFolder + prefab.name;
        engine::PrefabLibrary::Register(path, std::move(prefab));
    }
}

}  // namespace loader
