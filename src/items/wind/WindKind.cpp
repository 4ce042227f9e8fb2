// The wind zone, which lifts what is inside it.
#include "engine/physics/BoxCollider2D.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"
#include "items/wind/GameItemWind.h"

namespace items {

namespace templates {
namespace {

// Holds until GameItemWind::SetData gives the picture and the box the level's size.
constexpr engine::Vec2 kStartSize{1, 2};
constexpr int kStreaks = 5;

void BuildWind(engine::GameObject& root) {
    auto* picture = AddSprite(root, art::kWind, kStartSize, order::kZone);
    // The pattern repeats every 0.5 units, 2 by 4 tiles at the starting size, and does not stretch
    // when the zone grows.
    picture->drawMode = engine::SpriteDrawMode::Tiled;
    picture->tileSize = {0.5f, 0.5f};
    auto* zone = root.AddComponent<engine::BoxCollider2D>();
    zone->SetSize(kStartSize);
    zone->SetIsTrigger(true);
    auto* wind = root.AddComponent<GameItemWind>();
    wind->_windTransform = &root;
    wind->_windImg = picture;
    wind->_boxColidder = zone;
    // It sits on the root beside the trigger box, whose stay events drive the push.
    root.AddComponent<GameItemWindForce>();
    auto* streaks = root.AddComponent<WindStreaks>();
    // The streaks read this picture's size every frame, so they spread to fit a resized zone.
    streaks->zone = picture;
    // No positions are given because WindStreaks::Update sets them. At width 1 the five lanes lie
    // at x = -0.32, -0.16, 0, 0.16 and 0.32.
    for (int i = 0; i < kStreaks; ++i) {
        engine::GameObject* line = Child(root, "Streak");
        streaks->streaks.push_back(AddSprite(*line, art::kStreak, {0.08f, 0.45f}, order::kZone + 1));
    }
}

}  // namespace

engine::Prefab Wind() { return Template("Wind", "Wind", BuildWind); }

}  // namespace templates

namespace kinds {

LevelKind Wind() {
    return ItemKind<leveldata::WindObject, GameItemWind>({"Wind", "listWindObject", "Wind", templates::Wind},
                                                         &leveldata::LevelData::listWindObject, &GameItemWind::SetData,
                                                         &GameItemWind::getData);
}

}  // namespace kinds

}  // namespace items
