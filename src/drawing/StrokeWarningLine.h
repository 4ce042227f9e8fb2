#pragma once
// The red warning line from where a stroke got stuck to the finger. After a release
// (IsLastUpdate) the line keeps the first position it is given until it is hidden.
#include "engine/math/Vec2.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/GameObject.h"

namespace drawing {

class StrokeWarningLine : public engine::Component {
public:
    // Set in the scene: the red line, on a child object that is shown and hidden; and the
    // darker rim drawn under it, if any.
    engine::Ref<engine::LineRenderer> _linerenderer;
    engine::Ref<engine::LineRenderer> _rim;
    bool IsLastUpdate = false;
    int updateNum = 0;  // line updates since the line was last hidden

    void ShowWarningFromPointToPoint(engine::Vec2 pos1, engine::Vec2 pos2);
    void OnHideWarningObject();
    bool IsShowingWarning() const;
};

}  // namespace drawing
