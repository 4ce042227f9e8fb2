/*
 * Overwrites x with sin(alpha) * xOffset / 2, so the swing centres on 0: an xOffset of 100 starts
 * at -50.
 */
#include "ui/SwingMotion.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace ui {

void SwingMotion::Update() {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    rect->anchoredPosition.x = std::sin(alpha) * xOffset * 0.5f;
    alpha += scene().time.unscaledDeltaTime * speedMultiplier;
}

}  // namespace ui
