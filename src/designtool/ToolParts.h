#pragma once
// The parts of its play session that the design tool works on. Any may be missing (the tool
// alone in a test, a session whose loader comes later): what needs it is then skipped.
#include "engine/scene/GameObject.h"

namespace core {
class GameController;
}
namespace foundation {
class StateMachine;
}
namespace hints {
class TutorialController;
}
namespace loader {
class LevelManager;
}
namespace ui {
class MenuInGame;
}

namespace designtool {

struct ToolParts {
    engine::Ref<core::GameController> game;
    engine::Ref<::loader::LevelManager> loader;
    engine::Ref<::hints::TutorialController> tutorial;  // holds the recorded hint lines
    engine::Ref<foundation::StateMachine> screens;
    engine::Ref<ui::MenuInGame> inGame;  // where Play goes back to
};

}  // namespace designtool
