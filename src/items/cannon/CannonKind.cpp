// The cannon: a carriage, a barrel that aims (pointing up at angle 0) with its ball hidden in
// the muzzle, the spot its mice run to, and two sleeping mice. Facing right; the level file
// mirrors it.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"
#include "items/cannon/GameItemCannon.h"
#include "items/cannon/MouseAnimation.h"

namespace items {

namespace templates {
namespace {

constexpr engine::Vec2 kBarrelPivot{0, 0.1f};
constexpr float kBarrelLength = 0.9f;
constexpr float kBallRadius = 0.16f;
constexpr float kBallMass = 1;
// Level with the mice and nearer the cannon than either of them, so both run the same way to reach
// it.
constexpr engine::Vec2 kTriggerSpot{0.8f, -0.1f};
// The starts keep the mice clear of the trigger and of each other. With bodies 0.55 wide, the
// first spans x 1.325 to 1.875 and the second begins at 1.925, while the trigger area ends at
// 0.95.
constexpr engine::Vec2 kMouseStarts[] = {{1.6f, -0.1f}, {2.2f, -0.1f}};

// Builds one sleeping mouse and wires it to the cannon it serves and the spot it runs to. Both
// must exist already, as the mouse keeps pointers to them.
engine::GameObject* Mouse(engine::GameObject& cannon, GameItemCannon& item, engine::GameObject& trigger,
                          engine::Vec2 at) {
    engine::GameObject* mouse = Child(cannon, "Mouse", at);
    // The balloon recognises a mouse by this tag, so changing it affects what a balloon can catch.
    mouse->tag = "Mouse";
    auto* body = mouse->AddComponent<engine::Rigidbody2D>();
    // Keeps the mouse upright when it is knocked or runs into something.
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    auto* capsule = mouse->AddComponent<engine::CapsuleCollider2D>();
    capsule->SetSize({0.55f, 0.32f});
    capsule->SetDirection(engine::CapsuleDirection2D::Horizontal);
    AddSprite(*mouse, art::kMouseAsleep, {0.6f, 0.45f}, order::kItem + 2);
    // Shared by all mice; the pictures are passed in the order asleep, surprised, running,
    // cheering.
    static const auto states =
        MouseAnimation::States({art::kMouseAsleep, art::kMouse, art::kMouseRun, art::kMouseCheer});
    mouse->AddComponent<engine::Animator>(states);
    engine::GameObject* question = Child(*mouse, "Question", {0, 0.45f});
    AddSprite(*question, art::kQuestion, {0.3f, 0.3f}, order::kItem + 3);
    question->SetActive(false);
    auto* gunner = mouse->AddComponent<MouseAnimation>();
    gunner->cannon = &item;
    gunner->question = question;
    gunner->triggerPosition = &trigger;
    return mouse;
}

void Build(engine::GameObject& root) {
    // Added first because the parts below are stored in it and the mice point back to it.
    auto* item = root.AddComponent<GameItemCannon>();
    item->_tfPosition = &root;

    engine::GameObject* barrel = Child(root, "Barrel", kBarrelPivot);
    // The pivot near the breech is the point the barrel turns about: 0.135 of its length lies
    // behind it and 0.765 ahead.
    AddSprite(*barrel, art::kCannonBarrel, {0.34f, kBarrelLength}, order::kItem)->pivot = {0.5f, 0.15f};
    item->_tfAngle = barrel;
    // A child of the barrel, so it follows the aim. It sits 0.63 along the barrel, just inside the
    // muzzle, and is drawn one layer behind it.
    engine::GameObject* ball = Child(*barrel, "Bullet", {0, kBarrelLength * 0.7f});
    ball->tag = "Bullet";
    auto* ballBody = ball->AddComponent<engine::Rigidbody2D>();
    // Kinematic, so gravity does not pull the ball out of the barrel while it waits.
    ballBody->SetBodyType(engine::RigidbodyType2D::Kinematic);
    ballBody->SetCollisionDetection(engine::CollisionDetectionMode2D::Continuous);
    // Heavy enough that the file's push (400 over one step) throws it a few units, not off screen.
    ballBody->SetMass(kBallMass);
    ball->AddComponent<engine::CircleCollider2D>()->SetRadius(kBallRadius);
    AddSprite(*ball, art::kIronBall, {2 * kBallRadius, 2 * kBallRadius}, order::kItem - 1);
    ball->AddComponent<GameItemCannonBullet>();
    ball->SetActive(false);
    item->_bulletRigid2D = ballBody;

    engine::GameObject* carriage = Child(root, "Carriage", {0, -0.1f});
    AddSprite(*carriage, art::kCannonBase, {0.9f, 0.68f}, order::kItem + 1);
    carriage->AddComponent<engine::BoxCollider2D>()->SetSize({0.8f, 0.5f});

    engine::GameObject* trigger = Child(root, "Trigger", kTriggerSpot);
    // A trigger area, so a mouse can run into it without being stopped.
    auto* area = trigger->AddComponent<engine::BoxCollider2D>();
    area->SetSize({0.3f, 0.6f});
    area->SetIsTrigger(true);

    // Comes last because each mouse needs the finished trigger; the list runs from the nearest
    // mouse to the farthest.
    for (engine::Vec2 at : kMouseStarts) item->_listMouses.push_back(Mouse(root, *item, *trigger, at));
}

}  // namespace

engine::Prefab Cannon() { return Template("Cannon", "Cannon", Build); }

}  // namespace templates

namespace kinds {

LevelKind Cannon() {
    // Loading and saving go through the component's own SetCannonData and GetCannonData, so a new
    // field in the record has to be handled in both.
    return ItemKind<leveldata::CannonObject, GameItemCannon>(
        {"Cannon", "listCannonObject", "Cannon", templates::Cannon, Appear::AtOnce},
        &leveldata::LevelData::listCannonObject, &GameItemCannon::SetCannonData, &GameItemCannon::GetCannonData);
}

}  // namespace kinds

}  // namespace items
