// Dynamite: a bundle whose trigger sets it off, and its blast (hidden until the explosion),
// whose larger trigger throws what it reaches.
#include <algorithm>
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"
#include "items/dynamite/GameItemDynamite.h"

namespace items {

namespace templates {
namespace {

// Just inside the picture, whose half width is 0.375, so a body has to reach the bundle itself.
constexpr float kFuseRadius = 0.35f;
constexpr float kBlastRadius = 1.6f;

// Idle the fuse's spark flickers; "explode" swells the blast and the sticks are gone.
std::shared_ptr<const engine::AnimatorController> FuseStates() {
    // Built once and shared by every dynamite made here, so the poses capture nothing and look up
    // their parts under the root they are given.
    static const auto states = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->AddState("idle",
                             engine::AnimationClip{0.3f,
                                                   true,
                                                   [](engine::GameObject& root, float t) {
                                                       // The scale swings between 0.5 and 1, twice in each
                                                       // 0.3 s pass. Two whole waves end where they began,
                                                       // so the loop shows no jump in size.
                                                       if (engine::Transform* spark = root.transform().Find("Spark")) {
                                                           const float flicker =
                                                               0.75f + 0.25f * std::sin(t / 0.3f * 6.2831853f * 2);
                                                           spark->localScale = {flicker, flicker};
                                                           // Half a turn in each pass: 0.3 * 600 = 180 degrees.
                                                           spark->localRotation = t * 600;
                                                       }
                                                   },
                                                   {}});
        controller->AddState(
            "explode", engine::AnimationClip{0.5f,
                                             false,
                                             [](engine::GameObject& root, float t) {
                                                 // Only the picture is made clear. The root has to
                                                 // stay active, because the blast is its child and
                                                 // GoOff still runs on its component.
                                                 if (auto* sticks = root.GetComponent<engine::SpriteRenderer>())
                                                     sticks->color.a = 0;
                                                 if (engine::Transform* spark = root.transform().Find("Spark"))
                                                     spark->gameObject()->SetActive(false);
                                                 if (engine::Transform* blast = root.transform().Find("Explode")) {
                                                     // Grows for 0.15 s and then holds: 0.4 at the start,
                                                     // 0.7 at 0.075 s, 1 from 0.15 s on.
                                                     const float grow = 0.4f + 0.6f * std::min(t / 0.15f, 1.f);
                                                     blast->localScale = {grow, grow};
                                                     blast->localRotation = t * 90;
                                                 }
                                             },
                                             {}});
        return controller;
    }();
    return states;
}

// The two trigger circles sit on separate objects, so the blast can be switched on and off without
// touching the bundle that starts it.
void Build(engine::GameObject& root) {
    auto* trigger = root.AddComponent<engine::CircleCollider2D>();
    trigger->SetRadius(kFuseRadius);
    trigger->SetIsTrigger(true);
    auto* dynamite = root.AddComponent<GameItemDynamite>();
    // The root itself is what the level places, so the spark and the blast move with it as
    // children.
    dynamite->_tfPosition = &root;
    dynamite->sprite = AddSprite(root, art::kDynamite, {0.75f, 0.75f}, order::kItem);
    engine::GameObject* spark = Child(root, "Spark", {0.16f, 0.32f});
    AddSprite(*spark, art::kFuseSpark, {0.22f, 0.22f}, order::kItem + 1);
    dynamite->animator = root.AddComponent<engine::Animator>(FuseStates());

    engine::GameObject* blast = Child(root, "Explode");
    auto* reach = blast->AddComponent<engine::CircleCollider2D>();
    reach->SetRadius(kBlastRadius);
    reach->SetIsTrigger(true);
    // Twice the radius, so the 3.2 wide picture covers just the circle in which bodies are thrown.
    AddSprite(*blast, art::kBlast, {2 * kBlastRadius, 2 * kBlastRadius}, order::kItem + 5);
    blast->AddComponent<GameItemDynamiteAction>();
    // While inactive, the blast reaches nothing. GameItemDynamite switches it on at the explosion
    // and off again after BLAST_SECONDS.
    blast->SetActive(false);
    dynamite->explode = blast;
}

}  // namespace

engine::Prefab Dynamite() { return Template("Dynamite", "Dynamite", Build); }

}  // namespace templates

namespace kinds {

// SetData and GetData are the two directions between a listDynamite record and the object, so a
// field added to one is needed in the other.
LevelKind Dynamite() {
    return ItemKind<leveldata::DynamiteObject, GameItemDynamite>(
        {"Dynamite", "listDynamite", "Dynamite", templates::Dynamite}, &leveldata::LevelData::listDynamite,
        &GameItemDynamite::SetData, &GameItemDynamite::GetData);
}

}  // namespace kinds

}  // namespace items
