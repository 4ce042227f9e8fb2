// A bee: a small kinematic trigger that flies at the hero once the first shape is placed.
#include "items/ItemKinds.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/bee/GameItemBee.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"

namespace prefabs {

engine::Prefab Bee() {
    return Template("Bee", "Bee", [](engine::GameObject& root) {
        root.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* area = root.AddComponent<engine::CircleCollider2D>();
        area->SetRadius(0.28f);
        area->SetIsTrigger(true);
        AddSprite(root, art::kBee, {0.6f, 0.6f}, order::kObstacle + 1);
        root.AddComponent<GameItemBee>();
    });
}

}  // namespace prefabs

namespace kinds {

LevelKind Bee() {
    return ListKind<BeeData>({"Bee", "listBee", "Bee", prefabs::Bee}, &LevelData::listBee, placing::PlaceTurned,
                             placing::ReadTurned<BeeData>);
}

}  // namespace kinds
