// The bag the hero wants: a round sack with a dynamic body from the start, and the bubble that
// carries it on water levels (BagSnap shows it there).
#include "items/ItemKinds.h"
#include "items/bag/BagSnap.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"

namespace prefabs {
namespace {

void Build(engine::GameObject& root) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetUseAutoMass(true);
    body->SetCollisionDetection(engine::CollisionDetectionMode2D::Continuous);
    auto* circle = root.AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(BagSnap::BAG_RADIUS);
    circle->SetFriction(0.6f);
    AddSprite(root, art::kBag, {1.0f, 1.0f}, order::kHero);
    engine::GameObject* bubble = Child(root, "Bubble");
    const float across = 2 * BagSnap::BUBBLE_RADIUS + 0.04f;  // the ring's outer edge on the collider
    AddSprite(*bubble, art::kBubble, {across, across}, order::kHero + 1);
    bubble->SetActive(false);
    auto* snap = root.AddComponent<BagSnap>();
    snap->ball = bubble;
    snap->_collider = circle;
}

}  // namespace

engine::Prefab Bag() { return Template("Bag", "Bag", Build); }

}  // namespace prefabs

namespace kinds {

namespace {
void Apply(const HelixBagData& record, engine::GameObject& bag) {
    placing::Place(record, bag);
    if (auto* snap = bag.GetComponent<BagSnap>()) snap->isWaitForBag = record.isWaitForBag;
}
HelixBagData Read(const engine::GameObject& bag) {
    HelixBagData record = placing::ReadPlace<HelixBagData>(bag);
    if (auto* snap = bag.GetComponent<BagSnap>()) record.isWaitForBag = snap->isWaitForBag;
    return record;
}
}  // namespace

LevelKind Bag() { return SingleKind<HelixBagData>({"Bag", "bag", "Bag", prefabs::Bag}, &LevelData::bag, Apply, Read); }

}  // namespace kinds
