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
    LevelKind kind = ListKind<StarData>({"Star", "listStars", "Star", prefabs::Star}, &LevelData::listStars,
                                        placing::Place, placing::ReadPlace<StarData>);
    // The last star the scene search returns is left out of the record.
    kind.read = [](const std::vector<engine::GameObject*>& stars, LevelData& level) {
        for (size_t i = 0; i + 1 < stars.size(); ++i) level.listStars.push_back(placing::ReadPlace<StarData>(*stars[i]));
    };
    return kind;
}

}  // namespace kinds
