#pragma once
// The hero's pictures are drawn as flat shapes in world units and baked into textures once.
// A Shape is an inside test with a bounding box, so shapes combine with plain set operations;
// coverage comes from 4x4 samples a pixel, which keeps the edges soft when the sprite is scaled.
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/Texture.h"

namespace prefabs::hero {

struct Shape {
    std::function<bool(engine::Vec2)> inside;
    engine::Rect bounds;  // nothing outside it is inside
};

Shape Disc(engine::Vec2 centre, float radius);
Shape Ellipse(engine::Vec2 centre, engine::Vec2 radii);
// A box of half size `half` whose corners are rounded by `round`.
Shape Box(engine::Vec2 centre, engine::Vec2 half, float round = 0);
// A bar with round ends from a to b.
Shape Bar(engine::Vec2 a, engine::Vec2 b, float halfWidth);
// A closed outline, by the even-odd rule.
Shape Polygon(std::vector<engine::Vec2> points);
// A band of half width `halfWidth` along a circle, from `fromDegrees` to `toDegrees`
// counter-clockwise, with round ends.
Shape Arc(engine::Vec2 centre, float radius, float halfWidth, float fromDegrees, float toDegrees);
// Everything above the height y (clips other shapes).
Shape Above(float y, engine::Rect bounds);

Shape operator|(Shape a, Shape b);  // union
Shape operator&(Shape a, Shape b);  // intersection
Shape operator-(Shape a, Shape b);  // a without b
// The shape grown by `by` on every side.
Shape Grow(Shape shape, float by);
// The shape turned by `degrees` counter-clockwise about `pivot`.
Shape Turned(Shape shape, engine::Vec2 pivot, float degrees);
// A star of `points` tips, the first straight up.
Shape Star(engine::Vec2 centre, float outer, float inner, int points = 5);

// A picture of the world rectangle `area`, painted back to front.
class Sketch {
public:
    explicit Sketch(engine::Rect area, float pixelsPerUnit = 200);

    const engine::Rect& Area() const { return area_; }

    void Fill(const Shape& shape, engine::Color color);
    // The shape with a rim of `rim` around its outside.
    void Outlined(const Shape& shape, engine::Color fill, engine::Color rim, float rimWidth);

    // Registers the picture in TextureCache::Main() under `name` (replacing one of that name).
    engine::Texture Bake(const std::string& name) const;

private:
    engine::Rect area_;
    float ppu_;
    int width_, height_;
    std::vector<engine::Color> pixels_;  // straight alpha, rows bottom first
};

// The colour darkened toward black by `amount` (0 keeps it, 1 is black).
engine::Color Shade(engine::Color color, float amount);

}  // namespace prefabs::hero
