// A rope: a fixed ring at the root and a chain of links hanging from it on hinges (down at
// rotation 0).
#include "items/ItemKinds.h"
#include <string>

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"

namespace prefabs {
namespace {

constexpr int kLinks = 6;
constexpr float kLinkLength = 0.3f;
constexpr float kLinkWidth = 0.12f;

void Build(engine::GameObject& root) {
    AddSprite(*Child(root, "Anchor"), art::kNail, {0.24f, 0.24f}, order::kItem + 2);
    engine::Rigidbody2D* above = nullptr;  // none: the first link hangs from the world
    for (int i = 0; i < kLinks; ++i) {
        engine::GameObject* link = Child(root, "Link" + std::to_string(i), {0, -(i + 0.5f) * kLinkLength});
        auto* body = link->AddComponent<engine::Rigidbody2D>();
        body->SetUseAutoMass(true);
        body->SetAngularDrag(0.5f);
        link->AddComponent<engine::CapsuleCollider2D>()->SetSize({kLinkWidth, kLinkLength});
        AddSprite(*link, art::kRopeLink, {kLinkWidth * 1.4f, kLinkLength}, order::kItem + 1);
        auto* hinge = link->AddComponent<engine::HingeJoint2D>();
        hinge->SetAnchor({0, kLinkLength / 2});
        hinge->SetConnectedBody(above);
        above = body;
    }
}

}  // namespace

engine::Prefab Rope() { return Template("Rope", "Rope", Build); }

}  // namespace prefabs

namespace kinds {

// The loader turns ropes, so their rotation is kept too.
LevelKind Rope() {
    return ListKind<RopeObjectData>({"Rope", "listRope", "Rope", prefabs::Rope, Appear::AtOnce}, &LevelData::listRope,
                                    placing::PlaceTurned, placing::ReadTurned<RopeObjectData>);
}

}  // namespace kinds
