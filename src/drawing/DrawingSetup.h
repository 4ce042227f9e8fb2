#pragma once
// The drawing part of the game scene: the controller with the drawn-object template and the
// container at the origin, the warning line and the touch controller.
#include "engine/scene/Scene.h"

namespace Zentrik::UI {

class ZentrikDrawController;
class ZentrikDrawWarningObject;
class TouchController;

struct DrawingObjects {
    ZentrikDrawController* controller = nullptr;
    ZentrikDrawWarningObject* warning = nullptr;
    TouchController* touch = nullptr;
    engine::GameObject* container = nullptr;
};

DrawingObjects BuildDrawing(engine::Scene& scene);

}  // namespace Zentrik::UI
