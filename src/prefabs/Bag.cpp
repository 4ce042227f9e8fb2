// The bag the hero wants: a round sack with a dynamic body from the start, and the bubble that
// carries it on water levels.
#include "core/BagSnap.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "prefabs/LevelArt.h"
#include "prefabs/LevelPrefabs.h"
#include "prefabs/PrefabParts.h"

namespace prefabs {
namespace {

constexpr float kRadius = 0.45f;  // also the radius the bag keeps once its bubble pops

void Build(engine::GameObject& root) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetUseAutoMass(true);
    body->SetCollisionDetection(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = root.AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(kRadius);
    circle->SetFriction(0.6f);
    AddSprite(root, art::kBag, {1.0f, 1.0f}, order::kHero);
    engine::GameObject* bubble = Child(root, "Bubble");
    AddSprite(*bubble, art::kBubble, {1.6f, 1.6f}, order::kHero + 1);
    bubble->SetActive(false);
    auto* snap = root.AddComponent<BagSnap>();
    snap->ball = bubble;
    snap->_collider = circle;
}

}  // namespace

engine::Prefab Bag() { return Template("Bag", "Bag", Build); }

}  // namespace prefabs
