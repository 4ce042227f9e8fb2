// A strip of spikes of any size; its trigger pops the bag's bubble.
#include "engine/physics/BoxCollider2D.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"
#include "items/spike/GameItemSpike.h"

namespace items {

namespace templates {
namespace {

// Only a starting size: GameItemSpike::SetData replaces it on both the sprite and the box, which
// must begin equal too.
constexpr engine::Vec2 kStartSize{1.5f, 0.4f};

void Build(engine::GameObject& root) {
    auto* picture = AddSprite(root, art::kSpike, kStartSize, order::kItem);
    // Tiling repeats the spikes at a fixed 0.4 instead of stretching them, so a strip 2 wide shows
    // five.
    picture->drawMode = engine::SpriteDrawMode::Tiled;
    picture->tileSize = {0.4f, 0.4f};
    auto* area = root.AddComponent<engine::BoxCollider2D>();
    area->SetSize(kStartSize);
    area->SetIsTrigger(true);
    auto* spike = root.AddComponent<GameItemSpike>();
    // SetData skips a part whose reference is empty, so without these two lines a level's size
    // would not be applied.
    spike->_spriteRenderer = picture;
    spike->_boxColidder = area;
}

}  // namespace

engine::Prefab Spike() { return Template("Spike", "Spike", Build); }

}  // namespace templates

namespace kinds {

// The record carries a size as well as a place, so the component's own functions do the copying.
LevelKind Spike() {
    return ItemKind<leveldata::SpikeObject, GameItemSpike>({"Spike", "listSpikeObject", "Spike", templates::Spike},
                                                           &leveldata::LevelData::listSpikeObject,
                                                           &GameItemSpike::SetData, &GameItemSpike::GetData);
}

}  // namespace kinds

}  // namespace items
