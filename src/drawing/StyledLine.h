#pragma once
// Puts a line style on a line renderer: width and end colours. A style's rim is a second,
// wider line drawn under the first, so it is applied by whoever owns that second line.
#include "drawing/LineStyles.h"
#include "engine/render/LineRenderer.h"

namespace drawing {

inline void ApplyLineStyle(engine::LineRenderer& line, const LineStyle& style) {
    line.width = style.width;
    line.startColor = style.startColor;
    line.endColor = style.endColor;
}

// The rim line of a style: the edge colour, edgeWidth wider on each side.
inline void ApplyLineRim(engine::LineRenderer& rim, const LineStyle& style) {
    rim.width = style.width + 2 * style.edgeWidth;
    rim.startColor = rim.endColor = style.edgeColor;
}

}  // namespace drawing
