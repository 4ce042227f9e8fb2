#pragma once
// A picture or a flat colour filling its rectangle, tinted by `color`. A filled image shows
// only `fillAmount` of itself: a bar growing from one side, or a clock sweep.
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
// Horizontal fills from Left or Right, vertical from Bottom or Top; a radial fill starts at
// the middle of the named side.
enum class FillOrigin { Left, Right, Bottom, Top };

class Image : public Graphic {
public:
    Texture sprite;  // empty: a flat fill of `color`
    FillMethod fillMethod = FillMethod::None;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    float fillAmount = 1;  // 0..1
    // Shrinks the drawn rectangle to the picture's proportions, centred.
    bool preserveAspect = false;
    // Nine-slice borders in texels; a sliced image keeps them unstretched (not with a fill).
    Insets sliceBorders;
    bool sliced = false;

    // The picture from the texture cache by name.
    void SetSprite(const std::string& name);
    void Draw(UIPainter& painter, const UIPose& pose) override;
    // The drawn rectangle inside `rect`, after preserveAspect.
    Rect DrawnRect(const Rect& rect) const;
};

// A panel is an image without a picture: a flat, tinted rectangle behind other widgets.
using Panel = Image;

// The visible part of a filled unit square (0..1, y up) as a fan: the first point is the hub.
// Empty when nothing shows.
std::vector<Vec2> FillOutline(FillMethod method, FillOrigin origin, bool clockwise, float amount);

}  // namespace engine
