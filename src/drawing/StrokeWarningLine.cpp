/*
 * Moves, shows and hides the red line, with the rim copying its points. Hiding also clears the
 * flag and the counter that hold the line still.
 */
#include "drawing/StrokeWarningLine.h"

#include "engine/scene/GameObject.h"

namespace drawing {

void StrokeWarningLine::ShowWarningFromPointToPoint(engine::Vec2 pos1, engine::Vec2 pos2) {
    engine::LineRenderer* line = _linerenderer.Get();
    if (!line || !line->gameObject()) return;
    // Counted before the test: with IsLastUpdate set, the first update since hiding still draws
    // and later ones return.
    ++updateNum;
    if (updateNum >= 2 && IsLastUpdate) return;
    line->points = {pos1, pos2};
    if (engine::LineRenderer* rim = _rim.Get()) rim->points = line->points;
    line->gameObject()->SetActive(true);
    line->SetColor(engine::Color::Red());
}

void StrokeWarningLine::OnHideWarningObject() {
    if (engine::LineRenderer* line = _linerenderer.Get()) line->gameObject()->SetActive(false);
    IsLastUpdate = false;
    updateNum = 0;
}

bool StrokeWarningLine::IsShowingWarning() const {
    const engine::LineRenderer* line = _linerenderer.Get();
    return line && line->gameObject()->ActiveSelf();
}

}  // namespace drawing
