#pragma once
// A pressable widget. It needs a raycast target (an Image on it or below it) for the pointer
// to find it. A click is a press and release over the button that did not turn into a drag.
// While pressed it shows feedback (a tint or a shrink) over its whole subtree; while not
// interactable it is greyed and ignores presses, but still blocks what lies under it.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PaintModifier.h"
#include "engine/ui/PointerHandler.h"

namespace engine {

class Button final : public Component, public PointerHandler, public PaintModifier {
public:
    enum class Feedback { Tint, Scale, None };

    bool interactable = true;
    Feedback feedback = Feedback::Tint;
    Color pressedTint{0.78f, 0.78f, 0.78f, 1};
    Color disabledTint{0.6f, 0.6f, 0.6f, 0.55f};
    float pressedScale = 0.92f;

    void AddListener(std::function<void()> onClick) { listeners_.push_back(std::move(onClick)); }
    void RemoveAllListeners() { listeners_.clear(); }
    // Calls the listeners as a click would (a listener may add or clear listeners).
    void Click();

    // Pressed and the pointer still over it.
    bool Pressed() const { return interactable && pressed_ && inside_; }

    void OnPointerDown(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override { pressed_ = false; }
    void OnPointerClick(const PointerEventData&) override;
    void OnPointerEnter() override { inside_ = true; }
    void OnPointerExit() override { inside_ = false; }
    void OnDisable() override { pressed_ = inside_ = false; }

    void BeginPaint(UIPainter& painter, UIPose& pose) override;
    void EndPaint(UIPainter& painter) override;

private:
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
    bool inside_ = false;
    bool tinted_ = false;  // BeginPaint pushed a tint
};

}  // namespace engine
