#pragma once
// Text in a rectangle: UTF-8, sized in canvas units, aligned, wrapped at the rectangle's
// width, with inline sprites written as <sprite name="star"> (drawn at the text's size).
// The font is a file in the font directory; characters it lacks come from the CJK fallback.
// Text stays upright: a turned label moves and scales its text but does not turn it.
// A text too big for its rectangle is drawn smaller, down to kMinShrink of its size: a
// translation may be longer than the words the box was made for.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

struct TextStyle;

class Label final : public Graphic {
public:
    enum class Align { Start, Center, End };  // left/top, middle, right/bottom

    static constexpr float kMinShrink = 0.6f;

    Label() { raycastTarget = false; }  // text sits on buttons and panels; it rarely blocks

    std::string text;
    float fontSize = 48;
    std::string font;  // empty: the default font
    Align horizontal = Align::Center;
    Align vertical = Align::Center;
    bool wrap = true;
    bool richText = true;  // parse sprite tags
    float lineSpacing = 1;
    float padding = 0;  // kept free at the left and right inside the rectangle

    // How the text sits in a box of `size` canvas units (its padding included) drawn at
    // `pixelsPerUnit`.
    struct Fit {
        float fontSize = 0;  // what it is drawn at
        Vec2 used;           // the widest line and the block's height
        bool fits = false;   // inside the box, at kMinShrink of fontSize or more
    };
    const Fit& FitIn(Vec2 size, float pixelsPerUnit);

    void Draw(UIPainter& painter, const UIPose& pose) override;

private:
    TextStyle StyleAt(float size, float pixelsPerUnit) const;

    struct LayoutKey {
        std::string text, font;
        float fontSize = 0, pixelsPerUnit = 0, lineSpacing = 0, padding = 0;
        Vec2 box;
        bool wrap = false, richText = false;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey cachedKey_;
    Fit cachedFit_;
    std::vector<TextLine> cachedLines_;
};

}  // namespace engine
