// A balloon on a string: its body hangs still (kinematic) until it catches something; what it
// catches hangs from the end of the string.
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"
#include "items/balloon/GameItemBalloon.h"

namespace items {

namespace templates {
namespace {

constexpr float kRadius = 0.42f;

void Build(engine::GameObject& root) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* circle = root.AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(kRadius);
    circle->SetOffset({0, 0.25f});
    engine::GameObject* angles = Child(root, "Angles");
    AddSprite(*angles, art::kBalloon, {0.9f, 1.125f}, order::kItem)->pivot = {0.5f, 0.3f};
    engine::GameObject* hang = Child(*angles, "ChildGroup", {0, -0.35f});

    auto* balloon = root.AddComponent<GameItemBalloon>();
    balloon->tfPosition = &root;
    balloon->tfAngles = angles;
    balloon->balloonRigid = body;
    balloon->balloonCollider = circle;
    balloon->childGroup = hang;
}

}  // namespace

engine::Prefab Balloon() { return Template("Balloon", "Balloon", Build); }

}  // namespace templates

namespace kinds {

LevelKind Balloon() {
    return ItemKind<leveldata::BalloonObject, GameItemBalloon>(
        {"Balloon", "listBalloonObject", "Balloon", templates::Balloon}, &leveldata::LevelData::listBalloonObject,
        &GameItemBalloon::SetBalloonData, &GameItemBalloon::GetBalloonData);
}

}  // namespace kinds

}  // namespace items
