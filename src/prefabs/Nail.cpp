// A nail: a fixed point whose hinge pins the first drawn shape that touches it. The hinge stays
// off until then.
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/GameItemNail.h"
#include "prefabs/LevelArt.h"
#include "prefabs/LevelPrefabs.h"
#include "prefabs/PrefabParts.h"

namespace prefabs {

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

}  // namespace prefabs
