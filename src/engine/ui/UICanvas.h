#pragma once
// Root of a UI tree: a portrait reference canvas (1080 x 1920 units) scaled to the screen.
// Canvas units have their origin at the bottom left and y up; screen pixels at the top left
// and y down. The scale blends the width and height ratios like a phone UI does, so a
// 540 x 960 window shows the same layout at half size.
#include <optional>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class UICanvas final : public Component {
public:
    Vec2 referenceSize{1080, 1920};
    // Canvases draw in ascending order; the pointer meets the highest first.
    int sortOrder = 0;

    void SetScreenSize(Vec2 pixels) { screen_ = pixels; }
    Vec2 ScreenSize() const { return screen_; }
    float ScaleFactor() const;  // screen pixels per canvas unit
    Vec2 CanvasSize() const { return screen_ / ScaleFactor(); }

    Vec2 ScreenToCanvas(Vec2 screen) const;
    Vec2 CanvasToScreen(Vec2 canvas) const;

    // The whole canvas: its rectangle with an identity matrix.
    UIPose RootPose() const;
    // The pose of an object under this canvas; empty for one outside it.
    std::optional<UIPose> PoseOf(const GameObject& object) const;
    // The object's rectangle on screen (its bounding box when turned), in pixels.
    std::optional<Rect> ScreenRectOf(const GameObject& object) const;
    // A rectangle in a pose's own space on screen (its bounding box when turned), in pixels.
    Rect ScreenRect(const UIPose& pose, const Rect& local) const;

    // The canvas the object is drawn on. A canvas inside another is laid out as part of
    // the outer one, so this is the outermost canvas above the object.
    static UICanvas* Of(const GameObject& object);

private:
    Vec2 screen_{1080, 1920};
};

}  // namespace engine
