#pragma once
// The teaching overlays and the hint line, made once for the tutorial controller (hints/): a pointing
// hand that draws a stroke across the screen, the held-press ball lesson, and the destructive
// mode's "knock it onto Nubbo" note.
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace Zentrik::UI {

class TutorialController;

// Moves its object along `path` (canvas units from the parent's middle) and starts over, leaving
// a trail of dots; with `holdStill` it presses at the first point and grows `ball` instead.
class PointingHand : public engine::Component {
public:
    static constexpr float SPEED = 700;       // canvas units a second
    static constexpr float REST_SECONDS = 0.8f;

    void OnEnable() override;
    void Update() override;

    // Canvas units from the middle; a level with a hint shows its first line instead, as the
    // stroke that solves it.
    std::vector<engine::Vec2> path;
    std::vector<engine::Ref<engine::GameObject>> trail;
    engine::Ref<engine::GameObject> ball, finger;
    bool holdStill = false;

private:
    void Place(engine::Vec2 at);
    // From the start of the path again.
    void Restart();
    // The first line of the current level's hint, closed, in canvas units; empty without one.
    static std::vector<engine::Vec2> HintPath();
    std::vector<engine::Vec2> shown_;  // the path being drawn
    float travelled_ = 0;
    float rest_ = 0;
};

// Makes the controller with its overlays (levels 1 to 7 and 12, the held-press ball on level 2)
// and its hint line.
TutorialController* BuildTutorial(engine::Scene& scene);

}  // namespace Zentrik::UI
