// Dynamite: a bundle whose trigger sets it off, and its blast (hidden until the explosion),
// whose larger trigger throws what it reaches.
#include "engine/physics/CircleCollider2D.h"
#include "items/GameItemDynamite.h"
#include "prefabs/LevelArt.h"
#include "prefabs/LevelPrefabs.h"
#include "prefabs/PrefabParts.h"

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
