// Sized zones: the wind that lifts what is inside it, and the area where nothing may be drawn
// (a solid box on the Forbidden layer, which only strokes collide with).
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsLayers.h"
#include "items/GameItemForbiddenArea.h"
#include "items/GameItemWind.h"
#include "prefabs/LevelArt.h"
#include "prefabs/LevelPrefabs.h"
#include "prefabs/PrefabParts.h"

namespace prefabs {
namespace {

constexpr engine::Vec2 kStartSize{1, 2};

void BuildWind(engine::GameObject& root) {
    auto* picture = AddSprite(root, art::kWind, kStartSize, order::kZone);
    picture->drawMode = engine::SpriteDrawMode::Tiled;
    picture->tileSize = {0.5f, 0.5f};
    auto* zone = root.AddComponent<engine::BoxCollider2D>();
    zone->SetSize(kStartSize);
    zone->SetIsTrigger(true);
    auto* wind = root.AddComponent<GameItemWind>();
    wind->_windTransform = &root;
    wind->_windImg = picture;
    wind->_boxColidder = zone;
    root.AddComponent<GameItemWindForce>();
}

void BuildForbidden(engine::GameObject& root) {
    root.layer = engine::PhysicsLayer::Forbidden;
    auto* picture = AddSprite(root, art::kHatch, kStartSize, order::kZone);
    picture->drawMode = engine::SpriteDrawMode::Tiled;
    picture->tileSize = {0.5f, 0.5f};
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    box->SetSize(kStartSize);
    auto* area = root.AddComponent<GameItemForbiddenArea>();
    area->_boxColidder = box;
    area->_spriteRenderer = picture;
}

}  // namespace

engine::Prefab Wind() { return Template("Wind", "Wind", BuildWind); }
engine::Prefab ForbiddenArea() { return Template("ForbiddenArea", "ForbiddenArea", BuildForbidden); }

}  // namespace prefabs
