#pragma once
// The live hero's body: the object tagged "Nubbo" (it carries the hero's rules) under the hero
// the play state names; nullptr while there is no hero.
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "play/PlayState.h"

namespace items {

inline engine::GameObject* FindTagged(engine::GameObject& root, const std::string& tag) {
    if (root.CompareTag(tag)) return &root;
    for (engine::Transform* child : root.transform().Children())
        if (engine::GameObject* found = FindTagged(*child->gameObject(), tag)) return found;
    return nullptr;
}

inline engine::GameObject* HeroBody() {
    engine::GameObject* hero = play::PlayState::Current().hero.Get();
    return hero ? FindTagged(*hero, "Nubbo") : nullptr;
}

// Lower-case copy, for the name and tag rules.
inline std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}
inline bool NameHas(const engine::GameObject& object, const char* part) {
    return Lower(object.Name()).find(part) != std::string::npos;
}

}  // namespace items
