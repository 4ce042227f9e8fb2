#include "drawing/LineStyles.h"

#include "drawing/DrawMaterials.h"

namespace drawing {

namespace {

using engine::Color;

// About 8 px at 540x960 and 16 px at 1080x1920: reads under a fingertip without hiding the fill.
constexpr float kStrokeWidth = 0.1f;
constexpr float kWarningWidth = 0.11f;
constexpr float kWarningRim = 0.02f;
constexpr Color kRed = Color::Red();
constexpr Color kDarkRed = Color::Hex(0x7A0A10);

}  // namespace

LineStyle LineStyles::Stroke(int material) {
    Color outline = DrawMaterials::OutlineColor(material);
    return {kStrokeWidth, outline, outline};
}

LineStyle LineStyles::RedStroke() { return {kStrokeWidth, kRed, kRed}; }

LineStyle LineStyles::Warning() { return {kWarningWidth, kRed, kRed, kDarkRed, kWarningRim}; }

}  // namespace drawing
