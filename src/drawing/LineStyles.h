#pragma once
// How the drawing lines look, as plain records for a line renderer: the stroke under the
// finger (which stays on as the placed shape's closed outline), the same stroke turned red
// when its shape is refused, and the red warning line from where a stroke got stuck to the
// finger.
#include "engine/math/Vec2.h"

namespace drawing {

struct LineStyle {
    float width = 0.1f;                                 // world units
    engine::Color startColor = engine::Color::White();  // at the first point
    engine::Color endColor = engine::Color::White();    // at the last point
    // A rim drawn under the line, edgeWidth wider on each side; none when edgeWidth is 0.
    engine::Color edgeColor = engine::Color::Clear();
    float edgeWidth = 0;  // world units
};

class LineStyles {
public:
    // In the outline colour of the level's fill material (any index; it wraps like the
    // materials). Both ends alike, so the closed outline has no seam where it joins.
    static LineStyle Stroke(int material);
    // A refused stroke: red at the stroke's width.
    static LineStyle RedStroke();
    // The warning line: red, a little wider than the stroke, with a darker rim.
    static LineStyle Warning();
};

}  // namespace drawing
