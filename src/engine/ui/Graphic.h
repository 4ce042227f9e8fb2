#pragma once
// Base of every drawn UI widget: a colour (its alpha is the widget's opacity) and whether the
// pointer meets it. Drawing happens in hierarchy order through the UI system.
#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Fadable.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UIPainter;

class Graphic : public Component, public Fadable {
public:
    Color color = Color::White();
    // Widgets the pointer meets block those below them and count as "pointer over UI".
    bool raycastTarget = true;

    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    // Draws the widget into `pose.rect`, mapped by the painter's current matrix.
    virtual void Draw(UIPainter& painter, const UIPose& pose) = 0;
};

}  // namespace engine
