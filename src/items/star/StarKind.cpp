// A star marker: a picture only.
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"

namespace prefabs {

engine::Prefab Star() {
    return Template("Star", "Star", [](engine::GameObject& root) { AddSprite(root, art::kStar, {0.6f, 0.6f}, order::kItem); });
}

}  // namespace prefabs

namespace kinds {

LevelKind Star() {
    return ListKind<StarData>({"Star", "listStars", "Star", prefabs::Star}, &LevelData::listStars, placing::Place,
                              placing::ReadPlace<StarData>);
}

}  // namespace kinds
