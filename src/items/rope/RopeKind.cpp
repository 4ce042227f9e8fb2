// A rope: a fixed ring at the root, a chain of links hanging from it on hinges (down at
// rotation 0) and an iron ball at its end. Turned, it is raised to one side and held there
// until the first shape is placed; the ball then swings down and hurts whoever it hits, as an
// obstacle does.
#include <string>
#include "items/ItemKinds.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"
#include "items/obstacle/DropObjectWaitingFalling.h"
#include "items/rope/RopeSwing.h"

namespace items {

namespace templates {
namespace {

constexpr int kLinks = 6;
constexpr float kLinkLength = 0.3f;
constexpr float kLinkWidth = 0.12f;
constexpr float kBallRadius = 0.32f;
constexpr float kBallDensity = 2.5f;  // heavy enough that a light shape does not stop it
constexpr float kRetouchSpeed = 1;    // slower touches are the ball settling against a shape

// A body of the rope, held (kinematic) until the swing lets it go.
engine::Rigidbody2D* HeldBody(engine::GameObject& part, RopeSwing& swing) {
    auto* body = part.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    body->SetUseAutoMass(true);
    swing.bodies.push_back(body);
    return body;
}

// Hangs `part` from `above` (none: from the world) at a point `anchor` above its centre.
void HingeTo(engine::GameObject& part, float anchor, engine::Rigidbody2D* above) {
    auto* hinge = part.AddComponent<engine::HingeJoint2D>();
    hinge->SetAnchor({0, anchor});
    hinge->SetConnectedBody(above);
}

void Build(engine::GameObject& root) {
    AddSprite(*Child(root, "Anchor"), art::kNail, {0.24f, 0.24f}, order::kItem + 2);
    auto* swing = root.AddComponent<RopeSwing>();
    engine::Rigidbody2D* above = nullptr;  // none: the first link hangs from the world
    for (int i = 0; i < kLinks; ++i) {
        engine::GameObject* link = Child(root, "Link" + std::to_string(i), {0, -(i + 0.5f) * kLinkLength});
        auto* body = HeldBody(*link, *swing);
        body->SetAngularDrag(0.5f);
        link->AddComponent<engine::CapsuleCollider2D>()->SetSize({kLinkWidth, kLinkLength});
        AddSprite(*link, art::kRopeLink, {kLinkWidth * 1.4f, kLinkLength}, order::kItem + 1);
        HingeTo(*link, kLinkLength / 2, above);
        above = body;
    }
    engine::GameObject* ball = Child(root, "Ball", {0, -kLinks * kLinkLength - kBallRadius});
    ball->tag = "Obstacle";
    auto* body = HeldBody(*ball, *swing);
    body->SetCollisionDetection(engine::CollisionDetectionMode2D::Continuous);
    auto* solid = ball->AddComponent<engine::CircleCollider2D>();
    solid->SetRadius(kBallRadius);
    solid->SetDensity(kBallDensity);
    AddSprite(*ball, art::kIronBall, {2 * kBallRadius, 2 * kBallRadius}, order::kItem + 1);
    HingeTo(*ball, kBallRadius, above);
    // The obstacle's rules: in a normal level a drawn shape that holds it off for a second wins.
    auto* rules = ball->AddComponent<DropObjectWaitingFalling>();
    rules->_isObstacle = true;
    rules->_rigidbody = body;
    rules->retouchSpeed = kRetouchSpeed;
}

}  // namespace

engine::Prefab Rope() { return Template("Rope", "Rope", Build); }

}  // namespace templates

namespace kinds {

// The loader turns ropes, so their rotation is kept too.
LevelKind Rope() {
    return ListKind<leveldata::RopeObjectData>({"Rope", "listRope", "Rope", templates::Rope, Appear::AtOnce},
                                               &leveldata::LevelData::listRope, placing::PlaceTurned,
                                               placing::ReadTurned<leveldata::RopeObjectData>);
}

}  // namespace kinds

}  // namespace items
