#pragma once
// Small steps the level templates are built from: child nodes, sprites, placeholder animation
// state machines.
#include <initializer_list>
#include <memory>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/anim/Animator.h"
#include "engine/render/anim/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"

namespace items {

namespace templates {

// Sorting orders of the level's layers, back to front.
namespace order {
inline constexpr int kZone = 5;       // wind, forbidden areas
inline constexpr int kPlatform = 10;  // platforms use 10 to 13
inline constexpr int kItem = 20;
inline constexpr int kObstacle = 25;
inline constexpr int kHero = 30;  // the hero uses 30 to 36
}  // namespace order

engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vec2 localPosition = {});

// A sprite of `size` world units showing the named level picture (art::Get); an empty name
// draws a flat rectangle of `color`.
engine::SpriteRenderer* AddSprite(engine::GameObject& object, const std::string& picture, engine::Vec2 size,
                                  int sortingOrder, engine::Color color = engine::Color::White());

// Entry state "idle", one state per trigger entered from any state, and the named bools.
std::shared_ptr<const engine::AnimatorController> TriggerStates(std::initializer_list<const char*> triggers,
                                                                std::initializer_list<const char*> bools = {});

// A template whose root is named `name` and tagged `tag`.
engine::Prefab Template(std::string name, std::string tag, std::function<void(engine::GameObject&)> build);

}  // namespace templates

}  // namespace items
