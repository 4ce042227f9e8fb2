#pragma once
// Frames each level as the loader places it, before anything grows in: the camera's view grows
// until the level's box (every object's shapes, over the platforms' travel and swing and the
// hero's walk) stands clear of the in-game heads-up and the banner. A level that is clear
// already keeps the designed view.
#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"

namespace hints {
class TutorialController;
}
namespace loader {
class LevelManager;
}
namespace ui {
class MenuController;
}

namespace app {

class LevelFraming : public engine::Component {
public:
    void Awake() override;

    // Handed by the session: the loader whose levels are framed, the lessons' controller and
    // the screen maker, whose in-game screen holds the heads-up.
    engine::Ref<::loader::LevelManager> loader;
    engine::Ref<hints::TutorialController> tutorial;
    engine::Ref<ui::MenuController> screens;

    // The world box the objects under `container` take, over all their motion.
    static engine::Rect LevelBox(const engine::GameObject& container);

private:
    void Frame();
};

}  // namespace app
