// A rocket pointing right (rotation 0 flies right): a kinematic trigger that grabs the first
// drawn shape touching it with a hinge at its tail, then flies with its flame lit.
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"
#include "items/rocket/GameItemRocket.h"

namespace items {

namespace templates {
namespace {

// Shared by the trigger box, the sprite and the tail offsets below, so a change here moves the
// hinge and the flame along with the picture.
constexpr engine::Vec2 kSize{1.0f, 0.5f};

// The flame licks back and forth behind the rocket.
std::shared_ptr<const engine::AnimatorController> Flicker() {
    // Built on the first call and then shared by the flames of all rockets; the clip works only
    // from the flame and time it is handed, so sharing mixes nothing up.
    static const auto states = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        constexpr float kPeriod = 0.12f;
        controller->AddState(
            "burn", engine::AnimationClip{kPeriod,
                                          true,
                                          [](engine::GameObject& flame, float t) {
                                              // One full sine turn per period, so the loop joins
                                              // without a jump. At t = 0.03 lick is 1 and the
                                              // scale is {1.45, 0.88}; at 0.09 it is -1, giving
                                              // {0.75, 1.12}.
                                              const float lick = std::sin(t / kPeriod * 6.2831853f);
                                              flame.transform().localScale = {1.1f + 0.35f * lick, 1 - 0.12f * lick};
                                          },
                                          {}});
        return controller;
    }();
    return states;
}

void Build(engine::GameObject& root) {
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetBodyType(engine::RigidbodyType2D::Kinematic);
    auto* area = root.AddComponent<engine::BoxCollider2D>();
    area->SetSize(kSize);
    area->SetIsTrigger(true);
    AddSprite(root, art::kRocket, kSize, order::kItem + 1);
    auto* hinge = root.AddComponent<engine::HingeJoint2D>();
    hinge->SetAutoConfigureConnectedAnchor(false);
    hinge->SetAnchor({-kSize.x / 2, 0});
    // It has no connected body yet, and a hinge without one holds to the world, so it must stay
    // off until there is a shape to join.
    hinge->SetEnabled(false);
    engine::GameObject* flame = Child(root, "Flame", {-kSize.x / 2 - 0.2f, 0});
    // The pivot is the middle of the right edge, so the flicker's scaling stretches the flame
    // backwards and leaves its root at the tail.
    AddSprite(*flame, art::kFlame, {0.45f, 0.45f}, order::kItem)->pivot = {1, 0.5f};
    // x is -0.45, which is 0.05 inside the tail; the rocket is drawn one order higher and covers
    // the seam.
    flame->transform().localPosition = {-kSize.x / 2 + 0.05f, 0};
    flame->AddComponent<engine::Animator>(Flicker());
    flame->SetActive(false);
    auto* rocket = root.AddComponent<GameItemRocket>();
    rocket->hingeJoint2D = hinge;
    rocket->objEffect = flame;
    rocket->_rigidbody = body;
}

}  // namespace

engine::Prefab Rocket() { return Template("Rocket", "Rocket", Build); }

}  // namespace templates

namespace kinds {

LevelKind Rocket() {
    return ListKind<leveldata::RocketObjectData>({"Rocket", "listRocket", "Rocket", templates::Rocket},
                                                 &leveldata::LevelData::listRocket, placing::PlaceTurned,
                                                 placing::ReadTurned<leveldata::RocketObjectData>);
}

}  // namespace kinds

}  // namespace items
