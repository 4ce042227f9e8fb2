/*
 * Converts between screen pixels (y down) and canvas units (y up), and finds where an object lies
 * in either. One scale serves both axes. Object poses are built from the root pose down through
 * the parents, then mapped to the screen.
 */
#include "engine/ui/UICanvas.h"

#include <algorithm>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

float UICanvas::ScaleFactor() const {
    if (screen_.x <= 0 || screen_.y <= 0 || referenceSize.x <= 0 || referenceSize.y <= 0) return 1;
    // The smaller ratio keeps the whole reference size visible: 1080 by 1920 on a 540 by 1200
    // screen gives min(0.5, 0.625) = 0.5.
    return std::min(screen_.x / referenceSize.x, screen_.y / referenceSize.y);
}

Vec2 UICanvas::ScreenToCanvas(Vec2 screen) const {
    float s = ScaleFactor();
    return {screen.x / s, (screen_.y - screen.y) / s};
}

Vec2 UICanvas::CanvasToScreen(Vec2 canvas) const {
    float s = ScaleFactor();
    return {canvas.x * s, screen_.y - canvas.y * s};
}

UIPose UICanvas::RootPose() const {
    Vec2 size = CanvasSize();
    return {{0, 0, size.x, size.y}, {}};
}

// Gathers the objects from the child up, then applies them in reverse, as each pose needs its
// parent's. Empty when the object is not under this canvas. Changes a PaintModifier makes while
// drawing are not included.
std::optional<UIPose> UICanvas::PoseOf(const GameObject& object) const {
    std::vector<const GameObject*> chain;
    const Transform* t = &object.transform();
    for (; t && t->gameObject() != gameObject(); t = t->Parent()) chain.push_back(t->gameObject());
    if (!t) return std::nullopt;
    UIPose pose = RootPose();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) pose = ChildPose(pose, **it);
    return pose;
}

std::optional<Rect> UICanvas::ScreenRectOf(const GameObject& object) const {
    std::optional<UIPose> pose = PoseOf(object);
    if (!pose) return std::nullopt;
    return ScreenRect(*pose, pose->rect);
}

Rect UICanvas::ScreenRect(const UIPose& pose, const Rect& r) const {
    // Starts inside out so the first corner replaces both. Taking minimum and maximum also copes
    // with the y flip and turned rectangles.
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (Vec2 corner :
         {Vec2{r.x, r.y}, Vec2{r.x + r.width, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height}}) {
        Vec2 s = CanvasToScreen(pose.toCanvas.Apply(corner));
        lo = {std::min(lo.x, s.x), std::min(lo.y, s.y)};
        hi = {std::max(hi.x, s.x), std::max(hi.y, s.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

UICanvas* UICanvas::Of(const GameObject& object) {
    // Overwritten on the way up, so the outermost canvas wins over nested ones; null if there is
    // none.
    UICanvas* outermost = nullptr;
    for (const Transform* t = &object.transform(); t; t = t->Parent())
        if (auto* canvas = t->gameObject()->GetComponent<UICanvas>()) outermost = canvas;
    return outermost;
}

}  // namespace engine
