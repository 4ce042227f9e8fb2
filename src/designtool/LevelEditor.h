#pragma once
// Editing a level with the mouse while the design tool is up: press on a level object and drag
// it, Q and E turn the one picked, Delete or Backspace removes it, and the palette adds any kind
// of the kind table at the middle of the view. Presses over the tool's own buttons are theirs.
#include <string>

#include "engine/scene/GameObject.h"

namespace loader {
class LevelManager;
}
namespace engine {
class Input;
}

// Where the pointer is in the level, through the main camera.
namespace designtool {

engine::Vec2 PointerInWorld(const engine::Input& input);

class LevelEditor : public engine::Component {
public:
    static constexpr float kTurnDegrees = 15;
    static constexpr float kPickRadius = 0.45f;  // for objects without a collider

    // One frame of editing; the tool calls it while it is up and not recording a hint.
    void Edit();
    // A copy of the kind's template at `at`, under the level's container; null for no such kind.
    engine::GameObject* Add(const std::string& kind, engine::Vec2 at);

    engine::Ref<engine::GameObject> picked;
    engine::Ref<::loader::LevelManager> loader;  // whose level is edited; none, nothing is

private:
    engine::GameObject* ObjectAt(engine::Vec2 point) const;
    engine::Vec2 grabOffset_;
    bool dragging_ = false;
};

}  // namespace designtool
