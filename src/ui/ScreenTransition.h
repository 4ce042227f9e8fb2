#pragma once
// A screen or popup comes in with a short eased slide and fade each time it is shown. Only its
// drawing moves: the screen is in place and takes presses from its first frame, so no flow
// and no test waits for the animation. Runs on unscaled time, so a paused game still shows it.
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/PaintModifier.h"

class ScreenTransition : public engine::Component, public engine::PaintModifier {
public:
    static constexpr float SECONDS = 0.25f;

    // Where the screen starts from, in canvas units; zero fades it in where it stands.
    engine::Vec2 slideFrom{0, -120};

    void OnEnable() override { elapsed_ = 0; }
    void Update() override;

    // 0 as it appears, 1 at rest, eased.
    float Progress() const;
    float Alpha() const { return Progress(); }
    engine::Vec2 Offset() const { return slideFrom * (1 - Progress()); }

    void BeginPaint(engine::UIPainter& painter, engine::UIPose& pose) override;
    void EndPaint(engine::UIPainter& painter) override;

private:
    float elapsed_ = SECONDS;
};
