/*
 * Turns shapes and text given in a pose's local units into draw calls on the render Canvas. A
 * point passes through the pose's matrix and then through the UICanvas, which scales it and flips
 * y. Tints are kept as running products, so a draw reads just the top entry. Each push must be
 * matched by a pop once the widgets it covers are drawn.
 */
#include "engine/ui/UIPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UICanvas.h"

namespace engine {

namespace {
Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
}  // namespace

Vec2 UIPainter::ToScreen(const UIPose& pose, Vec2 local) const {
    return ui_.CanvasToScreen(pose.toCanvas.Apply(local));
}

// The determinant is the area scale, and its root is one length scale that turning leaves
// unchanged. A pose scaled 2 by 8 gives 4, or 2 pixels per unit at a canvas scale of 0.5. The
// absolute value keeps mirrored poses from taking the root of a negative number.
float UIPainter::PixelsPerUnit(const UIPose& pose) const {
    const Affine& m = pose.toCanvas;
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c)) * ui_.ScaleFactor();
}

Rect UIPainter::ScreenRect(const UIPose& pose, const Rect& r) const { return ui_.ScreenRect(pose, r); }

void UIPainter::PushTint(Color tint) {
    tints_.push_back(Multiply(tints_.empty() ? Color::White() : tints_.back(), tint));
}

void UIPainter::PopTint() {
    if (!tints_.empty()) tints_.pop_back();
}

Color UIPainter::Tinted(Color c) const { return tints_.empty() ? c : Multiply(c, tints_.back()); }

void UIPainter::PushClip(const UIPose& pose) { canvas_.PushClip(ScreenRect(pose, pose.rect)); }

void UIPainter::DrawFan(const Texture& texture, const UIPose& pose, std::span<const UIVertex> fan, Color color) {
    if (fan.size() < 3) return;
    Color c = Tinted(color);
    if (c.a <= 0) return;
    scratch_.clear();
    // A fan of n points becomes n - 2 triangles around the hub: a quad gives 0,1,2 and 0,2,3.
    for (size_t i = 1; i + 1 < fan.size(); ++i)
        for (const UIVertex* v : {&fan[0], &fan[i], &fan[i + 1]})
            scratch_.push_back({ToScreen(pose, v->position), c, v->uv});
    canvas_.DrawGeometry(texture, scratch_);
}

void UIPainter::DrawRect(const Texture& texture, const UIPose& pose, const Rect& r, Color color, Rect uv) {
    // Local y is up, texture v is down: the rectangle's top takes the uv rectangle's top.
    UIVertex quad[4] = {
        {{r.x, r.y}, {uv.x, uv.y + uv.height}},
        {{r.x + r.width, r.y}, {uv.x + uv.width, uv.y + uv.height}},
        {{r.x + r.width, r.y + r.height}, {uv.x + uv.width, uv.y}},
        {{r.x, r.y + r.height}, {uv.x, uv.y}},
    };
    DrawFan(texture, pose, quad, color);
}

void UIPainter::DrawTextLine(std::string_view utf8, const UIPose& pose, Vec2 topLeft, TextStyle style, float size) {
    // Text is sized in whole pixels, at least 1, so a result of 0.4 becomes 1 rather than 0.
    style.pixelSize = std::max(1, static_cast<int>(std::lround(size * PixelsPerUnit(pose))));
    style.color = Tinted(style.color);
    if (style.color.a <= 0 || utf8.empty()) return;
    canvas_.DrawText(utf8, ToScreen(pose, topLeft), style);
}

}  // namespace engine
