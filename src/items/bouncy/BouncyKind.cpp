// A bouncy wall: a springy bar (its collider's bounciness does the bouncing) with a pad that
// plays the bounce.
#include "items/ItemKinds.h"
#include "engine/physics/BoxCollider2D.h"
#include "items/bouncy/BouncyWallObject.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"

namespace prefabs {
namespace {

constexpr engine::Vec2 kSize{1.6f, 0.3f};

void Build(engine::GameObject& root) {
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    box->SetSize(kSize);
    box->SetBounciness(0.9f);
    box->SetFriction(0.2f);
    engine::GameObject* pad = Child(root, "Pad");
    AddSprite(*pad, art::kSpring, kSize, order::kItem);
    auto* bounce = pad->AddComponent<BouncyObject>();
    bounce->ani = pad->AddComponent<engine::Animator>(TriggerStates({"active"}));
    root.AddComponent<BouncyWallObject>()->bouncyObject = bounce;
}

}  // namespace

engine::Prefab Bouncy() { return Template("Bouncy", "Bouncy", Build); }

}  // namespace prefabs

namespace kinds {

LevelKind Bouncy() {
    return ListKind<BouncyWallData>({"Bouncy", "listBouncy", "Bouncy", prefabs::Bouncy}, &LevelData::listBouncy,
                                    placing::PlaceTurned, placing::ReadTurned<BouncyWallData>);
}

}  // namespace kinds
