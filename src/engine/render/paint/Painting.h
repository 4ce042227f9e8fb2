#pragma once
// A picture painted in code, back to front, then baked into a texture. It covers a rectangle of
// the shapes' units at a given density; each pixel takes the share of it a shape covers, so
// edges come out soft and the sprite can be scaled.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/render/paint/Shape.h"

namespace engine::paint {

class Painting {
public:
    // `area` in the shapes' units; at least one pixel a side.
    Painting(Rect area, float pixelsPerUnit);

    const Rect& Area() const { return area_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

    void Fill(const Shape& shape, Color color);
    // The shape with a rim of `rimWidth` around its outside.
    void Outlined(const Shape& shape, Color fill, Color rim, float rimWidth);
    // Every pixel the mean of 4x4 points of `colorAt` across it. Where the colours at a
    // pixel's corners agree the pixel is taken as that colour, so flat patches cost one look.
    void FillPattern(const std::function<Color(Vec2)>& colorAt);

    // Rows top first, 4 bytes a pixel (R G B A, straight alpha). Empty pixels next to painted
    // ones take their colour (not their alpha), so that filtering does not darken the edges.
    std::vector<uint8_t> Pixels() const;
    // Registers the picture under `name` (replacing one of that name).
    Texture Bake(const std::string& name, TextureCache& cache = TextureCache::Main()) const;

private:
    void Over(int x, int y, Color color, float coverage);
    Vec2 At(float x, float y) const { return {area_.x + x / ppu_, area_.y + y / ppu_}; }

    Rect area_;
    float ppu_;
    int width_, height_;
    std::vector<Color> pixels_;  // straight alpha, rows bottom first
};

// The colour darkened toward black by `amount` (0 keeps it, 1 is black); alpha kept.
Color Shade(Color color, float amount);

}  // namespace engine::paint
