// A nail: a fixed point whose hinge pins the first drawn shape that touches it. The hinge stays
// off until then.
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"
#include "items/nail/GameItemNail.h"

namespace items {

namespace templates {

engine::Prefab Nail() {
    return Template("Nail", "Nail", [](engine::GameObject& root) {
        root.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
        auto* area = root.AddComponent<engine::CircleCollider2D>();
        area->SetRadius(0.2f);
        area->SetIsTrigger(true);
        AddSprite(root, art::kNail, {0.3f, 0.3f}, order::kObstacle + 2);
        auto* hinge = root.AddComponent<engine::HingeJoint2D>();
        hinge->SetEnabled(false);
        auto* nail = root.AddComponent<GameItemNail>();
        nail->hingeJoint2D = hinge;
    });
}

}  // namespace templates

namespace kinds {

LevelKind Nail() {
    return ListKind<leveldata::NailObjectData>({"Nail", "listNail", "Nail", templates::Nail},
                                               &leveldata::LevelData::listNail, placing::Place,
                                               placing::ReadPlace<leveldata::NailObjectData>);
}

}  // namespace kinds

}  // namespace items
