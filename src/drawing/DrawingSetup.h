#pragma once
// The drawing part of the game scene: the controller with the drawn-object template and the
// container at the origin, the warning line and the touch controller.
#include "engine/scene/Scene.h"

namespace drawing {

class StrokeController;
class StrokeWarningLine;
class TouchController;

struct DrawingObjects {
    StrokeController* controller = nullptr;
    StrokeWarningLine* warning = nullptr;
    TouchController* touch = nullptr;
    engine::GameObject* container = nullptr;
};

DrawingObjects BuildDrawing(engine::Scene& scene);

}  // namespace drawing
