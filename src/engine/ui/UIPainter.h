#pragma once
// Draws UI widgets through the Canvas: maps a widget's local space (canvas units, y up) to
// screen pixels and applies the tints and clips of the widgets around it.
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UICanvas;

struct UIVertex {
    Vec2 position;  // local space
    Vec2 uv;        // 0..1, (0,0) the texture's top left
};

class UIPainter {
public:
    UIPainter(Canvas& canvas, const UICanvas& ui) : canvas_(canvas), ui_(ui) {}

    Canvas& canvas() { return canvas_; }
    Vec2 ToScreen(const UIPose& pose, Vec2 local) const;
    // Screen pixels per local unit of this pose (its scale times the canvas scale).
    float PixelsPerUnit(const UIPose& pose) const;
    // The pose's rectangle on screen (its bounding box when turned).
    Rect ScreenRect(const UIPose& pose, const Rect& local) const;

    // Multiplies every colour drawn until the matching pop.
    void PushTint(Color tint);
    void PopTint();
    Color Tinted(Color c) const;

    void PushClip(const UIPose& pose);
    void PopClip() { canvas_.PopClip(); }

    // A fan of local points (the first is the hub), one colour.
    void DrawFan(const Texture& texture, const UIPose& pose, std::span<const UIVertex> fan, Color color);
    void DrawRect(const Texture& texture, const UIPose& pose, const Rect& local, Color color, Rect uv = {0, 0, 1, 1});
    // One line of text with its top left at a local point; size in local units.
    void DrawTextLine(std::string_view utf8, const UIPose& pose, Vec2 topLeft, TextStyle style, float size);

private:
    Canvas& canvas_;
    const UICanvas& ui_;
    std::vector<Color> tints_;
    std::vector<Vertex> scratch_;
};

}  // namespace engine
