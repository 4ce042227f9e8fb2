// A teleport pair: two rings; what enters either comes out just below the exit ring.
#include <algorithm>
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"
#include "items/teleport/TeleportObject.h"

namespace items {

namespace templates {
namespace {

constexpr float kRingRadius = 0.4f;

// Idle the swirl turns slowly; "up" and "down" open the ring wide and spin it fast, then it
// settles back.
std::shared_ptr<const engine::AnimatorController> RingStates() {
    static const auto states = [] {
        // Makes the pose function of a clip. The inner function captures spin and open by value
        // because it is kept in the clip long after this call has returned.
        auto pose = [](float spin, float open) {
            return [spin, open](engine::GameObject& end, float t) {
                // Half a sine wave over 0.35 seconds, then held at its end. With open 0.4 the
                // swell goes from 1 to 1.4 at 0.175 and back to 1; with open 0, as in idle, it
                // stays 1.
                const float swell = 1 + open * std::sin(std::min(t / 0.35f, 1.f) * 3.14159265f);
                // The ring grows by its sprite size, not its transform: scaling the transform
                // would also scale the swirl, its child, a second time.
                if (auto* ring = end.GetComponent<engine::SpriteRenderer>())
                    ring->size = engine::Vec2{1, 1} * (2 * kRingRadius * swell);
                if (engine::Transform* swirl = end.transform().Find("Swirl")) {
                    swirl->localRotation = -spin * t;
                    swirl->localScale = engine::Vec2{1, 1} * swell;
                }
            };
        };
        auto controller = std::make_shared<engine::AnimatorController>();
        // 90 degrees a second for 4 seconds is exactly one turn, so the idle loop repeats without
        // a visible jump.
        controller->AddState("idle", engine::AnimationClip{4, true, pose(90, 0), {}});
        // These names must match the triggers TeleportInput::OnShowUp sends. Either can start from
        // any state, and its clip runs once before returning to idle.
        for (const char* name : {"up", "down"}) {
            controller->AddState(name,
                                 engine::AnimationClip{0.35f, false, pose(name[0] == 'u' ? 900 : -900, 0.4f), {}});
            controller->OnTrigger(engine::kAnyState, name, name);
            controller->OnClipEnd(name, "idle");
        }
        return controller;
    }();
    return states;
}

// Builds one ring. Both ends are given the same pair, so whatever enters either of them is
// reported to one TeleportObject.
TeleportInput* End(engine::GameObject& root, TeleportObject& pair, const char* name, engine::Color tint) {
    engine::GameObject* end = Child(root, name);
    auto* area = end->AddComponent<engine::CircleCollider2D>();
    area->SetRadius(kRingRadius);
    area->SetIsTrigger(true);
    AddSprite(*end, art::kPortal, {2 * kRingRadius, 2 * kRingRadius}, order::kItem, tint);
    engine::GameObject* swirl = Child(*end, "Swirl");
    AddSprite(*swirl, art::kPortalSwirl, {1.6f * kRingRadius, 1.6f * kRingRadius}, order::kItem + 1);
    auto* input = end->AddComponent<TeleportInput>();
    input->parentObject = &pair;
    input->_anim = end->AddComponent<engine::Animator>(RingStates());
    return input;
}

void Build(engine::GameObject& root) {
    auto* pair = root.AddComponent<TeleportObject>();
    pair->_inputObject = End(root, *pair, "Input", engine::Color::White());
    TeleportInput* output = End(root, *pair, "Output", engine::Color::Hex(0xFFD6A8));
    pair->_outputObject = output;
    // It hangs from the output end, so it follows that end's position and turn. It lies 0.85 below
    // the centre, 0.45 past the rim; with the end turned 90 degrees it lies 0.85 to the right
    // instead.
    pair->outPosition = Child(*output->gameObject(), "OutPosition", {0, -(kRingRadius + 0.45f)});
}

}  // namespace

engine::Prefab Teleport() { return Template("Teleport", "Teleport", Build); }

}  // namespace templates

namespace kinds {

// The record holds two places, one for each end, so the pair's own functions copy it instead of
// the general placing ones.
LevelKind Teleport() {
    return ItemKind<leveldata::TeleportObjectData, TeleportObject>(
        {"Teleport", "listTeleport", "Teleport", templates::Teleport, Appear::AtOnce},
        &leveldata::LevelData::listTeleport, &TeleportObject::SetData, &TeleportObject::GetData);
}

}  // namespace kinds

}  // namespace items
