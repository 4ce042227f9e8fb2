// The area where nothing may be drawn: a solid box on the Forbidden layer, which only strokes
// collide with.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"
#include "items/forbidden/GameItemForbiddenArea.h"

namespace items {

namespace templates {
namespace {

// Used for both the picture and the box, so they match even before a record resizes them.
constexpr engine::Vec2 kStartSize{1, 2};

void Build(engine::GameObject& root) {
    root.layer = engine::PhysicsLayer::Forbidden;
    auto* picture = AddSprite(root, art::kHatch, kStartSize, order::kZone);
    // Repeats the hatch instead of stretching it: 1 by 2 units with 0.5 tiles shows 2 across and 4
    // up.
    picture->drawMode = engine::SpriteDrawMode::Tiled;
    picture->tileSize = {0.5f, 0.5f};
    // Not made a trigger, so strokes are stopped by it instead of passing through.
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    box->SetSize(kStartSize);
    auto* area = root.AddComponent<GameItemForbiddenArea>();
    area->_boxColidder = box;
    area->_spriteRenderer = picture;
}

}  // namespace

engine::Prefab ForbiddenArea() { return Template("ForbiddenArea", "ForbiddenArea", Build); }

}  // namespace templates

namespace kinds {

namespace {
void Apply(const leveldata::ForbiddenObject& record, engine::GameObject& area) {
    placing::PlaceTurned(record, area);
    // The size goes through the item because box and picture must change together.
    if (auto* item = area.GetComponent<GameItemForbiddenArea>()) item->SetSize(record.GetSize());
}
leveldata::ForbiddenObject Read(const engine::GameObject& area) {
    leveldata::ForbiddenObject record = placing::ReadTurned<leveldata::ForbiddenObject>(area);
    // Without the item the record keeps its default size.
    if (auto* item = area.GetComponent<GameItemForbiddenArea>()) record.SetSize(item->GetSize());
    return record;
}
}  // namespace

// Apply and Read have to cover the same fields, or an area would change when read back and placed
// again.
LevelKind ForbiddenArea() {
    return ListKind<leveldata::ForbiddenObject>(
        {"ForbiddenArea", "listForbiddenObject", "ForbiddenArea", templates::ForbiddenArea},
        &leveldata::LevelData::listForbiddenObject, Apply, Read);
}

}  // namespace kinds

}  // namespace items
