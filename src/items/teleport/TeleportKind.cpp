// A teleport pair: two rings; what enters either comes out just below the exit ring.
#include "items/ItemKinds.h"
#include "engine/physics/CircleCollider2D.h"
#include "items/teleport/TeleportObject.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"

namespace prefabs {
namespace {

constexpr float kRingRadius = 0.4f;

TeleportInput* End(engine::GameObject& root, TeleportObject& pair, const char* name, engine::Color tint) {
    engine::GameObject* end = Child(root, name);
    auto* area = end->AddComponent<engine::CircleCollider2D>();
    area->SetRadius(kRingRadius);
    area->SetIsTrigger(true);
    AddSprite(*end, art::kPortal, {2 * kRingRadius, 2 * kRingRadius}, order::kItem, tint);
    auto* input = end->AddComponent<TeleportInput>();
    input->parentObject = &pair;
    input->_anim = end->AddComponent<engine::Animator>(TriggerStates({"up", "down"}));
    return input;
}

void Build(engine::GameObject& root) {
    auto* pair = root.AddComponent<TeleportObject>();
    pair->_inputObject = End(root, *pair, "Input", engine::Color::White());
    TeleportInput* output = End(root, *pair, "Output", engine::Color::Hex(0xFFD6A8));
    pair->_outputObject = output;
    pair->outPosition = Child(*output->gameObject(), "OutPosition", {0, -(kRingRadius + 0.45f)});
}

}  // namespace

engine::Prefab Teleport() { return Template("Teleport", "Teleport", Build); }

}  // namespace prefabs

namespace kinds {

namespace {
void Apply(const TeleportObjectData& record, engine::GameObject& teleport) {
    if (auto* item = teleport.GetComponent<TeleportObject>()) item->SetData(record);
}
TeleportObjectData Read(const engine::GameObject& teleport) {
    const auto* item = teleport.GetComponent<TeleportObject>();
    return item ? item->GetData() : placing::ReadTurned<TeleportObjectData>(teleport);
}
}  // namespace

LevelKind Teleport() {
    return ListKind<TeleportObjectData>({"Teleport", "listTeleport", "Teleport", prefabs::Teleport, Appear::AtOnce},
                                        &LevelData::listTeleport, Apply, Read);
}

}  // namespace kinds
