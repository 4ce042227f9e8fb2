#include "ui/ScreenTransition.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/tween/Easing.h"
#include "engine/ui/UIPainter.h"

void ScreenTransition::Update() { elapsed_ = std::min(SECONDS, elapsed_ + scene().time.unscaledDeltaTime); }

float ScreenTransition::Progress() const { return engine::Evaluate(engine::Ease::OutCubic, elapsed_ / SECONDS); }

void ScreenTransition::BeginPaint(engine::UIPainter& painter, engine::UIPose& pose) {
    painter.PushTint({1, 1, 1, Alpha()});
    pose.toCanvas = engine::Affine::Make(Offset(), 0, {1, 1}) * pose.toCanvas;
}

void ScreenTransition::EndPaint(engine::UIPainter& painter) { painter.PopTint(); }
