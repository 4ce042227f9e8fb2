/*
 * Blends shapes and patterns into a grid of floating point pixels and turns the result into bytes
 * for a texture. Fill and FillPattern work out how much of a pixel is covered and hand that to
 * Over, which lays the colour on what is already there, so the order of calls decides what ends up
 * in front. The grid stays in float until Pixels rounds it, so many layers do not add up rounding
 * errors of a byte each.
 */
#include "engine/render/paint/Painting.h"

#include <algorithm>
#include <cmath>

namespace engine::paint {
namespace {

constexpr int kSamples = 4;  // per pixel and axis, for patterns
constexpr int kBlock = 8;    // pixels a side of the blocks a fill looks at first

}  // namespace

// The size is rounded to whole pixels while ppu_ keeps the exact density: 1.26 units at 10 pixels
// a unit give 13 pixels.
Painting::Painting(Rect area, float pixelsPerUnit)
    : area_(area),
      ppu_(pixelsPerUnit),
      width_(std::max(1, int(std::lround(area.width * pixelsPerUnit)))),
      height_(std::max(1, int(std::lround(area.height * pixelsPerUnit)))),
      pixels_(size_t(width_) * height_, Color::Clear()) {}

void Painting::Fill(const Shape& shape, Color color) {
    // The pixels the bounds touch, and one more each side for the soft edge.
    const Rect& b = shape.bounds;
    // Clamped to the picture because Over does not check its indices.
    int x0 = std::max(0, int(std::floor((b.x - area_.x) * ppu_)) - 1);
    int y0 = std::max(0, int(std::floor((b.y - area_.y) * ppu_)) - 1);
    int x1 = std::min(width_, int(std::ceil((b.x + b.width - area_.x) * ppu_)) + 1);
    int y1 = std::min(height_, int(std::ceil((b.y + b.height - area_.y) * ppu_)) + 1);
    // Block by block: where the distance at a block's centre keeps the edge out of the block,
    // that one look decides all of its pixels, wholly inside or wholly outside.
    for (int by = y0; by < y1; by += kBlock)
        for (int bx = x0; bx < x1; bx += kBlock) {
            const int ex = std::min(bx + kBlock, x1), ey = std::min(by + kBlock, y1);
            if (shape.lipschitz) {
                // From the centre to the farthest pixel centre, and a little for rounding.
                const float reach = 0.5f * std::hypot(float(ex - bx - 1), float(ey - by - 1)) + 0.01f;
                // A lipschitz distance changes by at most 1 per unit moved, so the centre bounds
                // the whole block. For 8 by 8 pixels reach is 0.5 * hypot(7, 7) + 0.01, about
                // 4.96: from 5.46 pixels up every pixel has coverage 0, from -5.46 down every one
                // has 1.
                const float d = shape.distance(At((bx + ex) * 0.5f, (by + ey) * 0.5f)) * ppu_;
                if (d >= 0.5f + reach) continue;
                if (d <= -0.5f - reach) {
                    for (int y = by; y < ey; ++y)
                        for (int x = bx; x < ex; ++x) Over(x, y, color, 1);
                    continue;
                }
            }
            for (int y = by; y < ey; ++y)
                for (int x = bx; x < ex; ++x) {
                    // A one pixel ramp across the edge: a straight edge's exact share of the pixel.
                    float coverage = std::clamp(0.5f - shape.distance(At(x + 0.5f, y + 0.5f)) * ppu_, 0.f, 1.f);
                    if (coverage > 0) Over(x, y, color, coverage);
                }
        }
}

// The rim is laid down as a full grown shape, so the fill's soft edge blends into the rim colour,
// and a translucent fill shows that colour beneath it.
void Painting::Outlined(const Shape& shape, Color fill, Color rim, float rimWidth) {
    Fill(Grow(shape, rimWidth), rim);
    Fill(shape, fill);
}

void Painting::FillPattern(const std::function<Color(Vec2)>& colorAt) {
    auto cornerRow = [&](int y) {
        std::vector<Color> row(size_t(width_) + 1);
        for (int x = 0; x <= width_; ++x) row[x] = colorAt(At(float(x), float(y)));
        return row;
    };
    std::vector<Color> below = cornerRow(0);
    for (int y = 0; y < height_; ++y) {
        std::vector<Color> above = cornerRow(y + 1);
        for (int x = 0; x < width_; ++x) {
            Color c = below[x];
            if (c != below[x + 1] || c != above[x] || c != above[x + 1]) {
                c = {0, 0, 0, 0};
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        Color s = colorAt(At(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples));
                        c.r += s.r, c.g += s.g, c.b += s.b, c.a += s.a;
                    }
                constexpr float n = kSamples * kSamples;
                c = {c.r / n, c.g / n, c.b / n, c.a / n};
            }
            // Alpha goes in as the coverage of an opaque colour, so Over counts it once.
            Over(x, y, {c.r, c.g, c.b, 1}, c.a);
        }
        // This row's upper corners are the next row's lower ones, so they are not evaluated again.
        below = std::move(above);
    }
}

void Painting::Over(int x, int y, Color color, float coverage) {
    float a = color.a * coverage;
    Color& d = pixels_[size_t(y) * width_ + x];
    // Colours are weighted by alpha, then divided by the sum because they are stored straight.
    // Opaque red at coverage 0.5 gives full red with alpha 0.5 on a clear pixel, and half red,
    // half blue with alpha 1 on opaque blue. A sum of 0 must leave before the division.
    float outA = a + d.a * (1 - a);
    if (outA <= 0) return;
    d = {(color.r * a + d.r * d.a * (1 - a)) / outA, (color.g * a + d.g * d.a * (1 - a)) / outA,
         (color.b * a + d.b * d.a * (1 - a)) / outA, outA};
}

std::vector<uint8_t> Painting::Pixels() const {
    auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1}, kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
    std::vector<uint8_t> rgba(pixels_.size() * 4);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Color c = pixels_[size_t(y) * width_ + x];
            // Sides are tried before diagonals. Neighbours are read from pixels_, not from the
            // output, so colour spreads by one pixel only.
            for (int k = 0; k < 8 && c.a <= 0; ++k) {
                int nx = x + kDx[k], ny = y + kDy[k];
                if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                const Color& n = pixels_[size_t(ny) * width_ + nx];
                if (n.a > 0) {
                    c = {n.r, n.g, n.b, 0};
                    break;
                }
            }
            uint8_t* out = &rgba[(size_t(height_ - 1 - y) * width_ + x) * 4];
            out[0] = byte(c.r), out[1] = byte(c.g), out[2] = byte(c.b), out[3] = byte(c.a);
        }
    return rgba;
}

Texture Painting::Bake(const std::string& name, TextureCache& cache) const {
    return cache.Register(name, width_, height_, Pixels());
}

Color Shade(Color color, float amount) {
    float k = 1 - amount;
    return {color.r * k, color.g * k, color.b * k, color.a};
}

}  // namespace engine::paint
