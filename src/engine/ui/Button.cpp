/*
 * Turns pointer events into listener calls and wraps the painting of the button's subtree in its
 * visual feedback. Presses set flags that BeginPaint reads, and EndPaint must follow each
 * BeginPaint to undo a pushed tint.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/UIPainter.h"

namespace engine {

void Button::Click() {
    auto listeners = listeners_;  // a listener may change the list
    for (auto& listener : listeners)
        if (listener) listener();
}

void Button::OnPointerDown(const PointerEventData&) {
    if (interactable) pressed_ = true;
}

void Button::OnPointerClick(const PointerEventData&) {
    // Checked again here, as the button may have been disabled since the press.
    if (interactable && IsActiveAndEnabled()) Click();
}

void Button::BeginPaint(UIPainter& painter, UIPose& pose) {
    tinted_ = false;
    if (!interactable) {
        painter.PushTint(disabledTint);
        tinted_ = true;
    } else if (Pressed() && feedback == Feedback::Tint) {
        painter.PushTint(pressedTint);
        tinted_ = true;
    } else if (Pressed() && feedback == Feedback::Scale) {
        const auto* rt = GetComponent<RectTransform>();
        Vec2 pivotFraction = rt ? rt->pivot : Vec2{0.5f, 0.5f};
        Vec2 pivot{pose.rect.x + pose.rect.width * pivotFraction.x, pose.rect.y + pose.rect.height * pivotFraction.y};
        // Shrinks about the pivot: at scale 0.92, a 100-wide rectangle with a centred pivot spans
        // 4 to 96.
        pose.toCanvas =
            pose.toCanvas * Affine::Make(pivot, 0, {pressedScale, pressedScale}) * Affine::Make(-pivot, 0, {1, 1});
    }
}

void Button::EndPaint(UIPainter& painter) {
    if (tinted_) painter.PopTint();
    tinted_ = false;
}

}  // namespace engine
