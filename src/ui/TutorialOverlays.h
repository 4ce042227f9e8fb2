#pragma once
// The teaching overlays and the hint line, made once for the tutorial controller (hints/): a
// pointing hand that shows the level's own hint as the move to make, the held-press ball lesson,
// and the destructive mode's "knock it onto Nubbo" note.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "leveldata/LevelHintData.h"

namespace drawing {
class StrokeController;
}
namespace engine {
class UICanvas;
}
namespace hints {
class TutorialController;
}

// Shows the hint line the player has come to (one per shape placed so far) as the move to make:
// the finger draws it as the level checker does, a frame a step, leaving a trail of dots, and
// starts over; a line that outlines a ball is taught as a press held still in its middle, under
// which `ball` grows. The note says which of the two it is. Without a hint line to show it shows
// no hand, so it never teaches a move that does not win.
namespace ui {

class PointingHand : public engine::Component {
public:
    static constexpr float STEPS_PER_SECOND = 60;  // the finger's steps along the line
    static constexpr float HOLD_SECONDS = 1.5f;
    static constexpr float REST_SECONDS = 0.8f;
    static constexpr const char* BALL_NOTE = "TUT_BALL";

    void OnEnable() override;
    void Update() override;
    // Where the fingertip touches the screen now, in pixels; none while it rests between showings.
    std::optional<engine::Vec2> Touch() const;
    bool HoldsStill() const { return holdStill_; }

    std::vector<engine::Ref<engine::GameObject>> trail;
    engine::Ref<engine::GameObject> ball, finger, tip;
    engine::Ref<engine::Label> note;
    std::string drawNote;  // the note's text id for a drawn line
    // Whose placed shapes say which line the player has come to; none, the first.
    engine::Ref<drawing::StrokeController> draw;

private:
    // Shows hint line `line`: its finger stroke, or the held press for a ball.
    void ShowLine(size_t line);
    // A world point as the overlay places it: canvas units from its middle.
    engine::Vec2 OnOverlay(engine::Vec2 world) const;
    void Place(engine::Vec2 world);
    // From the start of the stroke again.
    void Restart();

    std::optional<leveldata::LevelHintData> hint_;
    std::vector<engine::Vec2> shown_;  // the finger's places, world units; one for a held press
    size_t lineShown_ = 0;
    bool holdStill_ = false;
    float elapsed_ = 0;
    float rest_ = 0;
};

// Where a lesson note may stand, in the order it is tried, on screen in pixels, with the air the
// level keeps from it.
std::vector<engine::Rect> LessonNoteSlots(const engine::UICanvas& canvas);

// Makes the controller with its overlays (levels 1 to 7 and 12) and its hint line; the lessons
// follow the shapes `draw` places.
hints::TutorialController* BuildTutorial(engine::Scene& scene, drawing::StrokeController* draw);

}  // namespace ui
