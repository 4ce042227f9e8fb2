/*
 * Lays text out in canvas units and draws it line by line, smaller if it overflows its box. FitIn
 * tries sizes until one fits and stores the result, its lines and the inputs behind them; Draw
 * calls it first and then reads the stored lines. Both take their style from StyleAt, so measuring
 * and drawing use the same rounded pixel size.
 */
#include "engine/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Canvas.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/UIPainter.h"

namespace engine {

namespace {
// When `used` exceeds `space`, Center gives a negative shift: 140 in a space of 100 begins at -20
// and spills equally on both sides.
float Aligned(Label::Align align, float start, float space, float used) {
    switch (align) {
        case Label::Align::Start:
            return start;
        case Label::Align::Center:
            return start + (space - used) / 2;
        case Label::Align::End:
            return start + space - used;
    }
    return start;
}
}  // namespace

const Label::Fit& Label::FitIn(Vec2 size, float ppu) {
    // Whatever affects the layout must be in the key, or a change to it would keep the old lines.
    // Colour is left out because Draw builds its style anew. The box goes in before the padding is
    // taken off.
    LayoutKey key{text, font, fontSize, ppu, lineSpacing, padding, size, wrap, richText};
    if (key == cachedKey_) return cachedFit_;
    size.x = std::max(0.f, size.x - 2 * padding);
    cachedKey_ = std::move(key);
    cachedFit_ = {};
    cachedLines_.clear();
    if (text.empty() || fontSize <= 0 || ppu <= 0) return cachedFit_;
    const std::vector<TextRun> runs =
        richText ? ParseSpriteTags(text) : std::vector<TextRun>{{TextRun::Kind::Text, text}};
    // Steps of a twentieth of the size: fine enough that a shrunk caption still fills its box.
    constexpr int kSteps = 20;
    // A text of size 48 is tried at 48, 45.6, 43.2 and so on down to 28.8. The clamp to kMinShrink
    // is what ends the loop; if that size is still too big, its lines stay stored with `fits`
    // false and are drawn all the same.
    for (int step = 0;; ++step) {
        const float scale = std::max(kMinShrink, 1 - float(step) / kSteps);
        TextStyle style = StyleAt(fontSize * scale, ppu);
        TextMeasure measure{[&](std::string_view s) { return Canvas::MeasureText(s, style).x / ppu; },
                            fontSize * scale};
        cachedLines_ = LayoutText(runs, measure, wrap ? size.x : 0);
        Vec2 used{0, Canvas::LineHeight(style) / ppu * lineSpacing * float(cachedLines_.size())};
        for (const TextLine& line : cachedLines_) used.x = std::max(used.x, line.width);
        // Half a pixel of slack: measured widths are whole pixels.
        const float slack = 0.5f / ppu;
        cachedFit_ = {fontSize * scale, used, used.x <= size.x + slack && used.y <= size.y + slack};
        if (cachedFit_.fits || scale <= kMinShrink) return cachedFit_;
    }
}

TextStyle Label::StyleAt(float size, float ppu) const {
    TextStyle style;
    if (!font.empty()) style.font = font;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(size * ppu)));
    style.color = color;
    return style;
}

void Label::Draw(UIPainter& painter, const UIPose& pose) {
    if (text.empty() || fontSize <= 0) return;
    float ppu = painter.PixelsPerUnit(pose);
    if (ppu <= 0) return;
    // Must come before cachedLines_ is read: this call refills it whenever the text, box or scale
    // has changed.
    const float size = FitIn({pose.rect.width, pose.rect.height}, ppu).fontSize;
    // Padding stops at half the width, so r never gets a negative one: 200 in a 300 wide box
    // becomes 150 a side.
    const float pad = std::min(padding, pose.rect.width / 2);
    const Rect r{pose.rect.x + pad, pose.rect.y, pose.rect.width - 2 * pad, pose.rect.height};
    const TextStyle style = StyleAt(size, ppu);

    float lineHeight = Canvas::LineHeight(style) / ppu * lineSpacing;
    float blockHeight = lineHeight * static_cast<float>(cachedLines_.size());
    // Local y is up: the block's top is its start.
    float top = r.y + r.height - Aligned(vertical, 0, r.height, blockHeight);
    for (size_t i = 0; i < cachedLines_.size(); ++i) {
        const TextLine& line = cachedLines_[i];
        float lineTop = top - lineHeight * static_cast<float>(i);
        float x0 = Aligned(horizontal, r.x, r.width, line.width);
        for (const TextLine::Piece& piece : line.pieces) {
            if (piece.run.kind == TextRun::Kind::Text) {
                painter.DrawTextLine(piece.run.text, pose, {x0 + piece.x, lineTop}, style, size);
                continue;
            }
            Texture sprite = TextureCache::Main().Get(piece.run.text);
            // A picture that is not found leaves a gap, as the pieces after it already have their
            // places.
            if (!sprite) continue;
            // A square cell centred on the line, the picture fitted inside it.
            float cell = piece.width;
            float aspect = sprite.Height() > 0 ? float(sprite.Width()) / float(sprite.Height()) : 1.f;
            float w = aspect >= 1 ? cell : cell * aspect, h = aspect >= 1 ? cell / aspect : cell;
            float cx = x0 + piece.x + cell / 2, cy = lineTop - lineHeight / 2;
            // White keeps the picture's own colours, while the label's alpha still fades it.
            painter.DrawRect(sprite, pose, {cx - w / 2, cy - h / 2, w, h}, {1, 1, 1, color.a});
        }
    }
}

}  // namespace engine
