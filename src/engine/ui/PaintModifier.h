#pragma once
// A component that changes how its object and everything below it are drawn (a pressed
// button's tint or scale). Begin runs before the object's widgets, End after its children.
#include "engine/ui/RectTransform.h"

namespace engine {

class UIPainter;

class PaintModifier {
public:
    virtual ~PaintModifier() = default;
    virtual void BeginPaint(UIPainter& painter, UIPose& pose) = 0;
    virtual void EndPaint(UIPainter& painter) = 0;
};

}  // namespace engine
