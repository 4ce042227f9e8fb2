/*
 * Lays out the gauge symmetrically round height zero, from the current gap alone.
 */
#include "drawing/ZentrikPowerBarModular.h"

#include "engine/ui/RectTransform.h"

namespace Zentrik::UI {

namespace {

// Changes the height only; a missing mark or one without a RectTransform is skipped.
void PlaceAtHeight(engine::GameObject* mark, float y) {
    if (!mark) return;
    if (auto* rect = mark->GetComponent<engine::RectTransform>()) rect->anchoredPosition.y = y;
}

}  // namespace

void ZentrikPowerBarModular::calcMinMaxLines(bool set, int /*_currentLevel*/, int /*_step*/) {
    if (!set) return;
    // A gap of 100 puts the marks at -50 and 50 and makes the band 100 tall.
    PlaceAtHeight(minLine.Get(), -_currentGap / 2);
    PlaceAtHeight(maxLine.Get(), _currentGap / 2);
    if (engine::GameObject* area = greenArea.Get())
        if (auto* rect = area->GetComponent<engine::RectTransform>()) rect->sizeDelta = {0, _currentGap};
}

}  // namespace Zentrik::UI
