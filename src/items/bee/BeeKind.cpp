// A bee: a small kinematic trigger that flies at the hero once the first shape is placed.
#include <cmath>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"
#include "items/bee/GameItemBee.h"

namespace items {

namespace templates {
namespace {

// The wings beat fast, squashed towards their root and back.
std::shared_ptr<const engine::AnimatorController> Flapping() {
    // Built on the first call and shared by all bees, so the clip keeps no bee of its own and
    // finds the wings through the object passed in.
    static const auto states = [] {
        auto controller = std::make_shared<engine::AnimatorController>();
        constexpr float kBeat = 0.08f;
        // The height follows a rectified cosine: 1 at t = 0, 0.3 at 0.04 and 1 again at 0.08, so
        // the loop joins without a jump.
        controller->AddState(
            "fly", engine::AnimationClip{
                       kBeat,
                       true,
                       [](engine::GameObject& bee, float t) {
                           if (engine::Transform* wings = bee.transform().Find("Wings"))
                               wings->localScale = {1, 0.3f + 0.7f * std::fabs(std::cos(t / kBeat * 3.14159265f))};
                       },
                       {}});
        return controller;
    }();
    return states;
}

}  // namespace

// A kinematic trigger notices what it overlaps without being pushed by it, which leaves
// GameItemBee in sole charge of the path.
engine::Prefab Bee() {
    return Template("Bee", "Bee", [](engine::GameObject& root) {
        root.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Kinematic);
        auto* area = root.AddComponent<engine::CircleCollider2D>();
        area->SetRadius(0.28f);
        area->SetIsTrigger(true);
        AddSprite(root, art::kBee, {0.6f, 0.6f}, order::kObstacle + 1);
        engine::GameObject* wings = Child(root, "Wings", {-0.04f, 0.2f});
        // The pivot near the picture's lower edge is the point the wings squash towards: their top
        // is 0.27 above the node at full height and about 0.08 at the lowest.
        AddSprite(*wings, art::kBeeWings, {0.32f, 0.3f}, order::kObstacle + 2)->pivot = {0.5f, 0.1f};
        root.AddComponent<engine::Animator>(Flapping());
        root.AddComponent<GameItemBee>();
    });
}

}  // namespace templates

namespace kinds {

LevelKind Bee() {
    return ListKind<leveldata::BeeData>({"Bee", "listBee", "Bee", templates::Bee}, &leveldata::LevelData::listBee,
                                        placing::PlaceTurned, placing::ReadTurned<leveldata::BeeData>);
}

}  // namespace kinds

}  // namespace items
