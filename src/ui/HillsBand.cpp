#include "ui/HillsBand.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/ui/UIPainter.h"

namespace ui {

namespace {

using engine::Color;
using engine::Vec2;

// The hills keep the soft rim of the stretched disc picture they were first drawn with: the
// edge fades across 1/32 of the radius, so it widens with the hill and with the screen (a few
// pixels, which is why the rim is painted here rather than with one-pixel painted shapes).
constexpr float kEdge = 1.f / 32;

// A hill is an ellipse placed like a box anchored on the parent's bottom edge: `anchorX` 0 is
// the left corner, 1 the right, with `position` the box's offset from it.
struct Hill {
    float anchorX;
    Vec2 position, size;
    Color color;
};

constexpr Color kFar = Color::Hex(0xcfe3b4), kNear = Color::Hex(0xa9cf8a);
// Back to front.
constexpr std::array<Hill, 3> kHills{{
    {0, {250, -150}, {1100, 700}, kFar},
    {1, {-150, -250}, {1000, 760}, kFar},
    {0.5f, {0, -420}, {1700, 800}, kNear},
}};

// A hill on a parent `width` units wide, its origin at the parent's bottom left.
struct PlacedHill {
    Vec2 centre, radii;  // radii where the rim is half faded
    Color color;

    PlacedHill(const Hill& hill, float width)
        : centre{hill.anchorX * width + hill.position.x + (0.5f - hill.anchorX) * hill.size.x,
                 hill.position.y + hill.size.y / 2},
          // One texel inside the old picture's 128-texel side.
          radii(hill.size * (63.f / 128.f)),
          color(hill.color) {}

    float Coverage(Vec2 p) const {
        const float g = Vec2{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y}.Length();
        return std::clamp(0.5f + (1 - g) / kEdge, 0.f, 1.f);
    }
    // Whether the hill covers all of `area`, none of it, or only some.
    enum class Reach { All, None, Some };
    Reach ReachOver(const engine::Rect& area) const {
        const Vec2 lo{(area.x - centre.x) / radii.x, (area.y - centre.y) / radii.y};
        const Vec2 hi{(area.x + area.width - centre.x) / radii.x, (area.y + area.height - centre.y) / radii.y};
        const Vec2 nearest{std::clamp(0.f, lo.x, hi.x), std::clamp(0.f, lo.y, hi.y)};
        const Vec2 farthest{std::max(-lo.x, hi.x), std::max(-lo.y, hi.y)};
        if (farthest.Length() <= 1 - kEdge / 2) return Reach::All;
        return nearest.Length() >= 1 + kEdge / 2 ? Reach::None : Reach::Some;
    }
};

std::vector<PlacedHill> Place(float width) {
    std::vector<PlacedHill> hills;
    for (const Hill& hill : kHills) hills.emplace_back(hill, width);
    return hills;
}

// The band is cut in squares of this many texels, each drawn as what it shows, and runs of
// squares alike are joined: few pieces, and the picture drawn only near the rims.
constexpr int kPieceSide = 16;

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

struct PixelSize {
    int wide, high;
};

// Rows are sampled at their centres: the band holds those the rim reaches.
PixelSize PictureSize(float width, float pixelsPerUnit) {
    return {std::max(1, static_cast<int>(std::lround(width * pixelsPerUnit))),
            std::max(1, static_cast<int>(std::lround(HillsBand::Height(width) * pixelsPerUnit)))};
}

// Rows top first, straight alpha, each pixel sampled at its centre: the rim is wider than a pixel.
std::vector<uint8_t> Paint(PixelSize size, float width, float pixelsPerUnit) {
    const std::vector<PlacedHill> hills = Place(width);
    auto byte = [](float v) { return static_cast<uint8_t>(v * 255 + 0.5f); };
    std::vector<uint8_t> rgba(static_cast<size_t>(size.wide) * size.high * 4);
    uint8_t* out = rgba.data();
    for (int row = 0; row < size.high; ++row)
        for (int column = 0; column < size.wide; ++column, out += 4) {
            const Vec2 p{(column + 0.5f) / pixelsPerUnit, (size.high - row - 0.5f) / pixelsPerUnit};
            // Front to back until a hill covers the pixel whole: nothing behind it shows.
            std::array<float, kHills.size()> coverage{};
            size_t back = 0;
            for (size_t i = hills.size(); i-- > 0;)
                if ((coverage[i] = hills[i].Coverage(p)) >= 1) {
                    back = i;
                    break;
                }
            // The sky carries the back hill's colour, so that filtering does not darken the rim.
            Color c{hills.front().color.r, hills.front().color.g, hills.front().color.b, 0};
            for (size_t i = back; i < hills.size(); ++i) {
                const float a = coverage[i];
                if (a <= 0) continue;
                const Color& hill = hills[i].color;
                const float keep = c.a * (1 - a), alpha = a + keep;
                c = {(hill.r * a + c.r * keep) / alpha, (hill.g * a + c.g * keep) / alpha,
                     (hill.b * a + c.b * keep) / alpha, alpha};
            }
            out[0] = byte(c.r), out[1] = byte(c.g), out[2] = byte(c.b), out[3] = byte(c.a);
        }
    return rgba;
}

}  // namespace

float HillsBand::Height(float width) {
    float top = 0;
    for (const Hill& hill : kHills) {
        const PlacedHill placed(hill, width);
        const Vec2 radii = placed.radii * (1 + kEdge / 2);  // to the outer end of the rim
        // The hill's highest point over the parent's width.
        const float dx = std::max({0.f, -placed.centre.x, placed.centre.x - width}) / radii.x;
        if (dx < 1) top = std::max(top, placed.centre.y + radii.y * std::sqrt(1 - dx * dx));
    }
    return top;
}

engine::Texture HillsBand::Picture(float width, float pixelsPerUnit) {
    const PixelSize size = PictureSize(width, pixelsPerUnit);
    // The parent's width is in the name too: a wider one at a smaller scale can take as many pixels.
    const std::string name = "ui_hills_" + std::to_string(size.wide) + "x" + std::to_string(size.high) + "_" +
                             std::to_string(std::lround(width));
    engine::TextureCache& cache = engine::TextureCache::Main();
    if (cache.Contains(name)) return cache.Get(name);
    return cache.Register(name, size.wide, size.high, Paint(size, width, pixelsPerUnit));
}

std::vector<HillsBand::Piece> HillsBand::Pieces(float width, float pixelsPerUnit) {
    const PixelSize size = PictureSize(width, pixelsPerUnit);
    const std::vector<PlacedHill> hills = Place(width);
    std::vector<Piece> pieces;
    for (int top = 0; top < size.high; top += kPieceSide) {
        const int high = std::min(kPieceSide, size.high - top);
        for (int left = 0; left < size.wide; left += kPieceSide) {
            const int wide = std::min(kPieceSide, size.wide - left);
            const engine::Rect area{left / pixelsPerUnit, (size.high - top - high) / pixelsPerUnit,
                                    wide / pixelsPerUnit, high / pixelsPerUnit};
            // Front to back: the first hill that reaches the square decides what it shows; one
            // that covers it whole makes it flat, one that covers some of it needs the picture.
            size_t front = hills.size();
            PlacedHill::Reach reach = PlacedHill::Reach::None;
            while (front > 0 && (reach = hills[front - 1].ReachOver(area)) == PlacedHill::Reach::None) --front;
            if (front == 0) continue;  // sky
            const Piece piece{{float(left), float(top), float(wide), float(high)},
                              reach == PlacedHill::Reach::All,
                              hills[front - 1].color};
            Piece* last = pieces.empty() ? nullptr : &pieces.back();
            if (last && last->texels.y == piece.texels.y && last->texels.x + last->texels.width == piece.texels.x &&
                last->flat == piece.flat && (!piece.flat || last->color == piece.color))
                last->texels.width += piece.texels.width;
            else
                pieces.push_back(piece);
        }
    }
    return pieces;
}

void HillsBand::Draw(engine::UIPainter& painter, const engine::UIPose& pose) {
    const float width = pose.rect.width, pixelsPerUnit = painter.PixelsPerUnit(pose);
    if (width <= 0 || pixelsPerUnit <= 0) return;
    const PixelSize size = PictureSize(width, pixelsPerUnit);
    if (!picture_ || picture_.Width() != size.wide || picture_.Height() != size.high || pictureWidth_ != width) {
        picture_ = Picture(width, pixelsPerUnit);
        pictureWidth_ = width;
        pieces_ = Pieces(width, pixelsPerUnit);
    }
    const float wide = float(picture_.Width()), high = float(picture_.Height());
    auto local = [&](const engine::Rect& t) {
        return engine::Rect{pose.rect.x + t.x / pixelsPerUnit, pose.rect.y + (high - t.y - t.height) / pixelsPerUnit,
                            t.width / pixelsPerUnit, t.height / pixelsPerUnit};
    };
    // The flat pieces first, then the picture's: they do not overlap, and each kind is one batch.
    for (const Piece& piece : pieces_)
        if (piece.flat) painter.DrawRect({}, pose, local(piece.texels), Times(piece.color, color));
    for (const Piece& piece : pieces_)
        if (!piece.flat)
            painter.DrawRect(
                picture_, pose, local(piece.texels), color,
                {piece.texels.x / wide, piece.texels.y / high, piece.texels.width / wide, piece.texels.height / high});
}

}  // namespace ui
