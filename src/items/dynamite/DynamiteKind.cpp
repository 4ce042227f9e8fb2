// Dynamite: a bundle whose trigger sets it off, and its blast (hidden until the explosion),
// whose larger trigger throws what it reaches.
#include "items/ItemKinds.h"
#include "engine/physics/CircleCollider2D.h"
#include "items/dynamite/GameItemDynamite.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"

namespace prefabs {
namespace {

constexpr float kFuseRadius = 0.35f;
constexpr float kBlastRadius = 1.6f;

void Build(engine::GameObject& root) {
    auto* trigger = root.AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(kFuseRadius);
    trigger->SetIsTrigger(true);
    auto* dynamite = root.AddComponent<GameItemDynamite>();
    dynamite->_tfPosition = &root;
    dynamite->sprite = AddSprite(root, art::kDynamite, {0.75f, 0.75f}, order::kItem);
    dynamite->animator = root.AddComponent<engine::Animator>(TriggerStates({"explode"}));

    engine::GameObject* blast = Child(root, "Explode");
    auto* reach = blast->AddComponent<engine::CircleCollider2D>();
    reach->SetRadius(kBlastRadius);
    reach->SetIsTrigger(true);
    AddSprite(*blast, art::kBlast, {2 * kBlastRadius, 2 * kBlastRadius}, order::kItem + 5);
    blast->AddComponent<GameItemDynamiteAction>();
    blast->SetActive(false);
    dynamite->explode = blast;
}

}  // namespace

engine::Prefab Dynamite() { return Template("Dynamite", "Dynamite", Build); }

}  // namespace prefabs

namespace kinds {

namespace {
void Apply(const DynamiteObject& record, engine::GameObject& dynamite) {
    if (auto* item = dynamite.GetComponent<GameItemDynamite>()) item->SetData(record);
}
DynamiteObject Read(const engine::GameObject& dynamite) {
    const auto* item = dynamite.GetComponent<GameItemDynamite>();
    return item ? item->GetData() : placing::ReadTurned<DynamiteObject>(dynamite);
}
}  // namespace

LevelKind Dynamite() {
    return ListKind<DynamiteObject>({"Dynamite", "listDynamite", "Dynamite", prefabs::Dynamite}, &LevelData::listDynamite, Apply, Read);
}

}  // namespace kinds
