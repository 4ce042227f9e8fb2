/*
 * Draws a picture or a flat colour in one of two ways: an unfilled sliced sprite goes to the
 * canvas as a nine-slice, and the rest becomes a fan. For the fan, the fill settings give an
 * outline in unit coordinates, and its points serve both as positions in the drawn rectangle and
 * as texture coordinates. A partial fill therefore uncovers the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/TextureCache.h"
#include "engine/ui/UIPainter.h"

namespace engine {

namespace {

std::vector<Vec2> Box(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Where a ray from the square's centre leaves it, in unit square coordinates.
Vec2 RayToEdge(Vec2 direction) {
    // Dividing by the larger component puts the point on the square's border: (0.7, 0.7) leads to
    // the corner (1, 1). The direction must not be zero.
    float m = std::max(std::fabs(direction.x), std::fabs(direction.y));
    return Vec2{0.5f, 0.5f} + direction / m * 0.5f;
}

// Half a clockwise turn from Top gives the hub, (0.5, 1), the corners (1, 1) and (1, 0), then
// (0.5, 0). A corner exactly at the end of the sweep is left to the last ray, so it is not added
// twice.
std::vector<Vec2> RadialOutline(FillOrigin origin, bool clockwise, float amount) {
    Vec2 start = origin == FillOrigin::Top      ? Vec2{0, 1}
                 : origin == FillOrigin::Right  ? Vec2{1, 0}
                 : origin == FillOrigin::Bottom ? Vec2{0, -1}
                                                : Vec2{-1, 0};
    float sign = clockwise ? -1.f : 1.f;  // y is up: clockwise turns negative
    float sweep = amount * 360.f;
    std::vector<Vec2> fan{{0.5f, 0.5f}, RayToEdge(start)};
    // From a side's middle the corners lie at 45, 135, 225 and 315 degrees.
    for (float corner = 45; corner < sweep; corner += 90) fan.push_back(RayToEdge(Rotate(start, sign * corner)));
    fan.push_back(RayToEdge(Rotate(start, sign * sweep)));
    return fan;
}

}  // namespace

std::vector<Vec2> FillOutline(FillMethod method, FillOrigin origin, bool clockwise, float amount) {
    float a = std::clamp(amount, 0.f, 1.f);
    // Tested before the amount, so an image without a fill shows whole even at amount 0.
    if (method == FillMethod::None) return Box(0, 0, 1, 1);
    if (a <= 0) return {};
    switch (method) {
        case FillMethod::Horizontal:
            return origin == FillOrigin::Right ? Box(1 - a, 0, 1, 1) : Box(0, 0, a, 1);
        case FillMethod::Vertical:
            return origin == FillOrigin::Top ? Box(0, 1 - a, 1, 1) : Box(0, 0, 1, a);
        case FillMethod::Radial360:
            return RadialOutline(origin, clockwise, a);
        case FillMethod::None:
            break;
    }
    return Box(0, 0, 1, 1);
}

void Image::SetSprite(const std::string& name) { sprite = TextureCache::Main().Get(name); }

Rect Image::DrawnRect(const Rect& rect) const {
    if (!preserveAspect || !sprite || sprite.Height() == 0 || rect.height <= 0) return rect;
    float aspect = static_cast<float>(sprite.Width()) / static_cast<float>(sprite.Height());
    float w = rect.width, h = rect.height;
    // A square picture in a 100 by 50 rectangle gets w = 50 and starts 25 in from the left.
    if (w / h > aspect)
        w = h * aspect;
    else
        h = w / aspect;
    return {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
}

void Image::Draw(UIPainter& painter, const UIPose& pose) {
    Rect r = DrawnRect(pose.rect);
    if (sliced && sprite && fillMethod == FillMethod::None) {
        // Nine-slice is axis-aligned on the canvas: it takes the bounding box when turned.
        float pixelsPerUnit = painter.PixelsPerUnit(pose);
        painter.canvas().DrawNineSlice(sprite, painter.ScreenRect(pose, r), sliceBorders, pixelsPerUnit,
                                       painter.Tinted(color));
        return;
    }
    std::vector<Vec2> outline = FillOutline(fillMethod, fillOrigin, fillClockwise, fillAmount);
    std::vector<UIVertex> fan;
    fan.reserve(outline.size());
    // The outline's y goes up but the texture's v goes down, hence 1 - u.y.
    for (Vec2 u : outline) fan.push_back({{r.x + u.x * r.width, r.y + u.y * r.height}, {u.x, 1 - u.y}});
    painter.DrawFan(sprite, pose, fan, color);
}

}  // namespace engine
