// A seesaw: a plank on a hinge at the root's origin (so growing in from scale 0 leaves the
// hinge in place) over a fixed wedge.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"

namespace items {

namespace templates {
namespace {

constexpr engine::Vec2 kPlankSize{3.0f, 0.2f};
constexpr float kWedgeHeight = 0.6f;
constexpr float kTip = 22;  // degrees either way

void Build(engine::GameObject& root) {
    engine::GameObject* wedge = Child(root, "Wedge", {0, -kWedgeHeight / 2 - kPlankSize.y / 2});
    AddSprite(*wedge, art::kTriangle, {0.7f, kWedgeHeight}, order::kItem);
    const float h = kWedgeHeight / 2;
    wedge->AddComponent<engine::PolygonCollider2D>()->SetPoints({{-0.35f, -h}, {0.35f, -h}, {0, h}});

    // Mice and the hero stand on it like on any platform.
    engine::GameObject* plank = Child(root, "seesaw_plank");
    plank->tag = "Platform";
    auto* body = plank->AddComponent<engine::Rigidbody2D>();
    body->SetUseAutoMass(true);
    auto* box = plank->AddComponent<engine::BoxCollider2D>();
    box->SetSize(kPlankSize);
    box->SetFriction(0.6f);
    // To the world, at the plank's centre; it tips until an end would touch the ground.
    auto* hinge = plank->AddComponent<engine::HingeJoint2D>();
    hinge->SetUseLimits(true);
    hinge->SetLimits({-kTip, kTip});
    AddSprite(*plank, "", kPlankSize, order::kItem + 1, engine::Color::Hex(0xA0692F));
    AddSprite(*Child(*plank, "Top", {0, kPlankSize.y / 4}), "", {kPlankSize.x, kPlankSize.y / 2}, order::kItem + 2,
              engine::Color::Hex(0xC68642));
}

}  // namespace

engine::Prefab Seesaw() { return Template("Seesaw", "Seesaw", Build); }

}  // namespace templates

namespace kinds {

namespace {
// The rotation is the root's own, under whatever parent the level gives it.
void Apply(const leveldata::SeesawObject& record, engine::GameObject& seesaw) {
    placing::Place(record, seesaw);
    seesaw.transform().localRotation = record.rotate;
}
leveldata::SeesawObject Read(const engine::GameObject& seesaw) {
    leveldata::SeesawObject record = placing::ReadPlace<leveldata::SeesawObject>(seesaw);
    record.rotate = seesaw.transform().localRotation;
    return record;
}
}  // namespace

LevelKind Seesaw() {
    return ListKind<leveldata::SeesawObject>({"Seesaw", "listSeesawObject", "Seesaw", templates::Seesaw},
                                             &leveldata::LevelData::listSeesawObject, Apply, Read);
}

}  // namespace kinds

}  // namespace items
