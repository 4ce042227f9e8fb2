#pragma once
// The press effect of a button: while the pointer holds it, it shrinks by 0.15 on each axis,
// and grows back when let go, easing there.
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace ui {

class ButtonTouch : public engine::Component, public engine::PointerHandler {
public:
    static constexpr float SHRINK = 0.15f;
    static constexpr float EASE_RATE = 5;

    void Start() override;
    void Update() override;
    void ButtonEnter() { touch = true; }
    void ButtonExit() { touch = false; }
    void OnPointerDown(const engine::PointerEventData&) override { ButtonEnter(); }
    void OnPointerUp(const engine::PointerEventData&) override { ButtonExit(); }

    bool touch = false;
    engine::Vec2 scaleOrigin{1, 1}, scaleDown{1, 1};
};

}  // namespace ui
