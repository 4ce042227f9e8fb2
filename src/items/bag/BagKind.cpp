// The bag the hero wants: a round sack with a dynamic body from the start, and the bubble that
// carries it on water levels (BagSnap shows it there).
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"
#include "items/bag/BagSnap.h"

namespace items {

namespace templates {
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

}  // namespace templates

namespace kinds {

namespace {
void Apply(const leveldata::HelixBagData& record, engine::GameObject& bag) {
    placing::Place(record, bag);
    if (auto* snap = bag.GetComponent<BagSnap>()) snap->isWaitForBag = record.isWaitForBag;
}
leveldata::HelixBagData Read(const engine::GameObject& bag) {
    leveldata::HelixBagData record = placing::ReadPlace<leveldata::HelixBagData>(bag);
    if (auto* snap = bag.GetComponent<BagSnap>()) record.isWaitForBag = snap->isWaitForBag;
    return record;
}
}  // namespace

LevelKind Bag() {
    return SingleKind<leveldata::HelixBagData>({"Bag", "bag", "Bag", templates::Bag}, &leveldata::LevelData::bag, Apply,
                                               Read);
}

}  // namespace kinds

}  // namespace items
