// A star marker: a picture only.
#include "prefabs/LevelArt.h"
#include "prefabs/LevelPrefabs.h"
#include "prefabs/PrefabParts.h"

namespace prefabs {

engine::Prefab Star() {
    return Template("Star", "Star", [](engine::GameObject& root) { AddSprite(root, art::kStar, {0.6f, 0.6f}, order::kItem); });
}

}  // namespace prefabs
