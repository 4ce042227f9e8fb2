// A bouncy wall: a springy bar (its collider's bounciness does the bouncing) with a pad that
// plays the bounce.
#include <cmath>

#include "engine/physics/BoxCollider2D.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"
#include "items/bouncy/BouncyWallObject.h"

namespace items {

namespace templates {
namespace {

// Shared by the collider and the pad's sprite, so the drawn bar and the solid one match at rest.
constexpr engine::Vec2 kSize{1.6f, 0.3f};

// "active": the pad squashes, overshoots and settles.
std::shared_ptr<const engine::AnimatorController> Spring() {
    // One controller serves every wall; its clips act on the pad passed to them and keep no state.
    static const auto states = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        // Idle writes the full scale back, which clears whatever squash the last frame of "active"
        // left behind.
        auto rest = [](engine::GameObject& pad, float) { pad.transform().localScale = {1, 1}; };
        controller->AddState("idle", engine::AnimationClip{1, true, rest, {}});
        constexpr float kBounce = 0.35f;
        controller->AddState("active", engine::AnimationClip{kBounce,
                                                             false,
                                                             [](engine::GameObject& pad, float t) {
                                                                 // u runs from 0 to 1 over the clip. At u = 0.25 the
                                                                 // height is 1 - 0.45 * 0.75 = 0.6625 and the width
                                                                 // about 1.10; at u = 0.75 the sine is negative,
                                                                 // giving a height of 1.1125 and a width of about
                                                                 // 0.97. The factor (1 - u) fades the swing to
                                                                 // nothing at the end.
                                                                 const float u = t / kBounce;
                                                                 const float y =
                                                                     1 - 0.45f * std::sin(u * 6.2831853f) * (1 - u);
                                                                 pad.transform().localScale = {1 + (1 - y) * 0.3f, y};
                                                             },
                                                             {}});
        controller->OnTrigger(engine::kAnyState, "active", "active");
        // Without this step the pad would have no way back to idle after a bounce.
        controller->OnClipEnd("active", "idle");
        return controller;
    }();
    return states;
}

// The collider sits on the root and the animation on a child, so squashing the pad never changes
// the shape that things bounce off. The wall component shares the root with the collider to
// receive its collisions, and passes them to the pad.
void Build(engine::GameObject& root) {
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    box->SetSize(kSize);
    box->SetBounciness(0.9f);
    box->SetFriction(0.2f);
    engine::GameObject* pad = Child(root, "Pad");
    AddSprite(*pad, art::kSpring, kSize, order::kItem);
    auto* bounce = pad->AddComponent<BouncyObject>();
    bounce->ani = pad->AddComponent<engine::Animator>(Spring());
    root.AddComponent<BouncyWallObject>()->bouncyObject = bounce;
}

}  // namespace

engine::Prefab Bouncy() { return Template("Bouncy", "Bouncy", Build); }

}  // namespace templates

namespace kinds {

LevelKind Bouncy() {
    return ListKind<leveldata::BouncyWallData>({"Bouncy", "listBouncy", "Bouncy", templates::Bouncy},
                                               &leveldata::LevelData::listBouncy, placing::PlaceTurned,
                                               placing::ReadTurned<leveldata::BouncyWallData>);
}

}  // namespace kinds

}  // namespace items
