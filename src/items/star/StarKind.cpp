// A star marker: a picture only.
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"

namespace items {

namespace templates {

// It gets no collider and no behaviour of its own, so physics has nothing here to touch.
engine::Prefab Star() {
    return Template("Star", "Star", [](engine::GameObject& root) {
        AddSprite(root, art::kStar, {0.6f, 0.6f}, order::kItem);
    });
}

}  // namespace templates

namespace kinds {

// StarData adds no fields to the base record, so the general placing functions are enough and no
// component is needed to copy it.
LevelKind Star() {
    return ListKind<leveldata::StarData>({"Star", "listStars", "Star", templates::Star},
                                         &leveldata::LevelData::listStars, placing::Place,
                                         placing::ReadPlace<leveldata::StarData>);
}

}  // namespace kinds

}  // namespace items
