/*
 * Builds the pieces that level templates share: nodes and sprites on a live object, and animators
 * whose states carry no motion. Child and AddSprite act at once on the object given to them and
 * return the new part for further setup. Template only wraps a build function, which runs when the
 * prefab hands it a root.
 */
#include "items/art/PrefabParts.h"

#include "engine/scene/Scene.h"
#include "items/art/LevelArt.h"

namespace items {

namespace templates {

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vec2 localPosition) {
    engine::GameObject* child = parent.scene().CreateObject(name, &parent.transform());
    child->transform().localPosition = localPosition;
    return child;
}

engine::SpriteRenderer* AddSprite(engine::GameObject& object, const std::string& picture, engine::Vec2 size,
                                  int sortingOrder, engine::Color color) {
    auto* sprite = object.AddComponent<engine::SpriteRenderer>();
    // With no picture the lookup is skipped, since art::Get would treat an empty name as unknown
    // and log it.
    if (!picture.empty()) sprite->texture = art::Get(picture);
    sprite->size = size;
    sprite->sortingOrder = sortingOrder;
    sprite->color = color;
    return sprite;
}

std::shared_ptr<const engine::AnimatorController> TriggerStates(std::initializer_list<const char*> triggers,
                                                                std::initializer_list<const char*> bools) {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->AddState("idle", engine::AnimationClip{1, true, nullptr, {}});
    for (const char* trigger : triggers) {
        controller->AddState(trigger, engine::AnimationClip{1, false, nullptr, {}});
        // Trigger and state share one name; with no OnClipEnd, nothing in this controller leads
        // back to idle.
        controller->OnTrigger(engine::kAnyState, trigger, trigger);
    }
    for (const char* name : bools) controller->AddParameter(name, engine::ParameterType::Bool);
    return controller;
}

engine::Prefab Template(std::string name, std::string tag, std::function<void(engine::GameObject&)> build) {
    // The tag goes on before build runs, so build may read or replace it.
    return {name, [tag = std::move(tag), build = std::move(build)](engine::GameObject& root) {
                root.tag = tag;
                build(root);
            }};
}

}  // namespace templates

}  // namespace items
