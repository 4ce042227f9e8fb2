// The hero: a round-headed stick figure. The root "Nubbo" only places it; its child "Stickman"
// is the body the rules touch (tag "Nubbo", the body, the capsule, the animator and
// StickmanController), so the bee's "stickman" name test and the cannon ball's component test
// both find it. Its picture, looks and clips live in prefabs/hero.
#include "prefabs/hero/HeroKind.h"
#include "core/NubboEye.h"
#include "core/StickmanController.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/art/PrefabParts.h"
#include "prefabs/hero/BodySkin.h"
#include "prefabs/hero/HeroAnimations.h"
#include "prefabs/hero/StickmanRig.h"

namespace prefabs {

namespace {

constexpr engine::Vec2 kBodySize{0.5f, 1.3f};

void Build(engine::GameObject& root) {
    engine::GameObject* stickman = items::templates::Child(root, "Stickman");
    stickman->tag = "Nubbo";
    auto* body = stickman->AddComponent<engine::Rigidbody2D>();
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    body->SetCollisionDetection(engine::CollisionDetectionMode2D::Continuous);
    auto* capsule = stickman->AddComponent<engine::CapsuleCollider2D>();
    capsule->SetSize(kBodySize);

    // The picture, mirrored as a whole to face the bag.
    engine::GameObject* stick = items::templates::Child(*stickman, "Stick");
    hero::StickmanParts parts = hero::BuildStickman(*stickman, *stick);
    auto* animator = stickman->AddComponent<engine::Animator>(hero::StickmanAnimations());

    auto* controller = stickman->AddComponent<core::StickmanController>();
    controller->animator = animator;
    controller->capsuleCollider2 = capsule;
    controller->objStick = stick;
    controller->bodyMesh = parts.skin;
    controller->spSplatter = parts.stain;
    controller->tfSplatter = parts.stains;
    for (engine::GameObject* hat : parts.hats) controller->listHats.push_back(hat);
    for (engine::GameObject* eye : parts.eyes) eye->AddComponent<core::NubboEye>()->nubbo = stickman;
}

}  // namespace

engine::Prefab Nubbo() { return items::templates::Template("Nubbo", "Untagged", Build); }

namespace kinds {
namespace {

// The record places the root and sets the walk.
void Apply(const leveldata::HelixData& record, engine::GameObject& hero) {
    items::placing::Place(record, hero);
    if (auto* stickman = hero.GetComponentInChildren<core::StickmanController>(true)) {
        stickman->timeMoving = record.timeMoving;
        stickman->speed = record.speed;
    }
}

// The scene writer finds the hero by its body, the object tagged "Nubbo".
leveldata::HelixData Read(const engine::GameObject& body) {
    leveldata::HelixData record = items::placing::ReadPlace<leveldata::HelixData>(body);
    if (auto* stickman = body.GetComponent<core::StickmanController>()) {
        record.timeMoving = stickman->timeMoving;
        record.speed = stickman->speed;
    }
    return record;
}

}  // namespace

items::LevelKind Hero() {
    return items::SingleKind<leveldata::HelixData>({"Nubbo", "helix", "Nubbo", Nubbo, items::Appear::AtOnce},
                                                   &leveldata::LevelData::helix, Apply, Read);
}

}  // namespace kinds

}  // namespace prefabs
