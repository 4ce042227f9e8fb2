#pragma once
// Text in a rectangle: UTF-8, sized in canvas units, aligned, wrapped at the rectangle's
// width, with inline sprites written as <sprite name="star"> (drawn at the text's size).
// The font is a file in the font directory; characters it lacks come from the CJK fallback.
// Text stays upright: a turned label moves and scales its text but does not turn it.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine {

class Label final : public Graphic {
public:
    enum class Align { Start, Center, End };  // left/top, middle, right/bottom

    Label() { raycastTarget = false; }  // text sits on buttons and panels; it rarely blocks

    std::string text;
    float fontSize = 48;
    std::string font;  // empty: the default font
    Align horizontal = Align::Center;
    Align vertical = Align::Center;
    bool wrap = true;
    bool richText = true;  // parse sprite tags
    float lineSpacing = 1;

    void Draw(UIPainter& painter, const UIPose& pose) override;

private:
    struct LayoutKey {
        std::string text, font;
        float fontSize = 0, pixelsPerUnit = 0, width = 0;
        bool wrap = false, richText = false;
        bool operator==(const LayoutKey&) const = default;
    };
    LayoutKey cachedKey_;
    std::vector<TextLine> cachedLines_;
};

}  // namespace engine
