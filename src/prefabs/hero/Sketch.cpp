/*
 * Paints flat pictures on the CPU and hands them to the texture cache. The shape functions build
 * closures that test a point, each paired with a box; the operators, Grow and Turned wrap those
 * closures in new ones, so one test may run down a whole tree. Sketch rasterises shapes into its
 * pixel buffer with Fill, each over what is already there, and Bake turns the buffer into bytes.
 * Fill visits only the pixels around a shape's box, so a box that is too small cuts the shape off.
 */
#include "prefabs/hero/Sketch.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/TextureCache.h"

namespace prefabs::hero {

using engine::Color;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr int kSamples = 4;      // per pixel and axis
constexpr int kGrowProbes = 16;  // directions a grown shape is probed in

Rect Around(Vec2 centre, Vec2 half) { return {centre.x - half.x, centre.y - half.y, 2 * half.x, 2 * half.y}; }

// A rectangle of no size still counts as a point, which lets Polygon and Turned grow a box corner
// by corner.
Rect Join(const Rect& a, const Rect& b) {
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

// Rectangles that do not meet give a size of zero, never a negative one.
Rect Overlap(const Rect& a, const Rect& b) {
    float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Clamping t to the segment is what gives Bar its round ends. The floor under the squared length
// avoids dividing by zero when a equals b; the result is then the distance to that point.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab = b - a, ap = p - a;
    float t = std::clamp(Vec2::Dot(ap, ab) / std::max(ab.SqrLength(), 1e-12f), 0.f, 1.f);
    return (ap - ab * t).Length();
}

}  // namespace

Shape Disc(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return (p - centre).SqrLength() <= radius * radius; }, Around(centre, {radius, radius})};
}

Shape Ellipse(Vec2 centre, Vec2 radii) {
    return {[=](Vec2 p) {
                Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
                return q.SqrLength() <= 1;
            },
            Around(centre, radii)};
}

Shape Box(Vec2 centre, Vec2 half, float round) {
    // A radius beyond the smaller half size would make the straight part negative: half (0.1,
    // 0.03) with round 0.05 uses 0.03.
    round = std::min({round, half.x, half.y});
    return {[=](Vec2 p) {
                // By symmetry one corner stands for all four. q is how far p lies past the
                // straight part on each axis; only where both are positive does the corner's
                // circle decide.
                Vec2 q{std::fabs(p.x - centre.x) - (half.x - round), std::fabs(p.y - centre.y) - (half.y - round)};
                if (q.x > round || q.y > round) return false;
                if (q.x <= 0 || q.y <= 0) return true;
                return q.SqrLength() <= round * round;
            },
            Around(centre, half)};
}

Shape Bar(Vec2 a, Vec2 b, float halfWidth) {
    Rect box{std::min(a.x, b.x) - halfWidth, std::min(a.y, b.y) - halfWidth, std::fabs(a.x - b.x) + 2 * halfWidth,
             std::fabs(a.y - b.y) + 2 * halfWidth};
    return {[=](Vec2 p) { return SegmentDistance(p, a, b) <= halfWidth; }, box};
}

Shape Polygon(std::vector<Vec2> points) {
    Rect box{};
    if (!points.empty()) {
        box = {points[0].x, points[0].y, 0, 0};
        for (Vec2 q : points) box = Join(box, {q.x, q.y, 0, 0});
    }
    return {[points = std::move(points)](Vec2 p) {
                bool in = false;
                for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                    const Vec2 &a = points[i], &b = points[j];
                    // An edge counts when its ends lie on different sides of p.y. The strict
                    // comparison counts a vertex shared by two edges consistently, and level edges
                    // drop out before the division by b.y - a.y.
                    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
                }
                return in;
            },
            box};
}

Shape Arc(Vec2 centre, float radius, float halfWidth, float fromDegrees, float toDegrees) {
    // Wraps the sweep into 0 to 360, so 200 to -20 sweeps 140 degrees. Equal ends, or ends whole
    // turns apart, come out as 0 and mean the full ring.
    float sweep = std::fmod(std::fmod(toDegrees - fromDegrees, 360.f) + 360.f, 360.f);
    if (sweep == 0) sweep = 360;
    auto at = [=](float degrees) { return centre + engine::Rotate({radius, 0}, degrees); };
    const Vec2 start = at(fromDegrees), end = at(fromDegrees + sweep);
    float outer = radius + halfWidth;
    return {[=](Vec2 p) {
                Vec2 d = p - centre;
                if (std::fabs(d.Length() - radius) <= halfWidth) {
                    // The angle is measured from the start and wrapped the same way, so an arc may
                    // cross the seam of atan2: from 350 to 10 the sweep is 20, and a point at 5
                    // degrees measures 15.
                    float angle = std::atan2(d.y, d.x) * engine::kRadToDeg - fromDegrees;
                    angle = std::fmod(std::fmod(angle, 360.f) + 360.f, 360.f);
                    if (angle <= sweep) return true;
                }
                return (p - start).Length() <= halfWidth || (p - end).Length() <= halfWidth;
            },
            Around(centre, {outer, outer})};
}

Shape Above(float y, Rect bounds) {
    // Overlap brings the lower edge back to the bounds when y lies below them.
    Rect box = Overlap(bounds, {bounds.x, y, bounds.width, std::max(0.f, bounds.y + bounds.height - y)});
    return {[=](Vec2 p) { return p.y >= y; }, box};
}

Shape operator|(Shape a, Shape b) {
    Rect box = Join(a.bounds, b.bounds);
    return {[a = std::move(a.inside), b = std::move(b.inside)](Vec2 p) { return a(p) || b(p); }, box};
}

Shape operator&(Shape a, Shape b) {
    Rect box = Overlap(a.bounds, b.bounds);
    return {[a = std::move(a.inside), b = std::move(b.inside)](Vec2 p) { return a(p) && b(p); }, box};
}

// Taking b away cannot enlarge a, so its box still holds.
Shape operator-(Shape a, Shape b) {
    return {[a = std::move(a.inside), b = std::move(b.inside)](Vec2 p) { return a(p) && !b(p); }, a.bounds};
}

// A point is inside if it, or one of 16 points on a circle of radius `by` around it, is inside the
// original. That is up to 17 inner tests for each one, and nested calls multiply.
Shape Grow(Shape shape, float by) {
    Rect box{shape.bounds.x - by, shape.bounds.y - by, shape.bounds.width + 2 * by, shape.bounds.height + 2 * by};
    std::vector<Vec2> probes;
    for (int k = 0; k < kGrowProbes; ++k) probes.push_back(engine::Rotate({by, 0}, 360.f * k / kGrowProbes));
    return {[inside = std::move(shape.inside), probes = std::move(probes)](Vec2 p) {
                if (inside(p)) return true;
                for (Vec2 d : probes)
                    if (inside(p + d)) return true;
                return false;
            },
            box};
}

Shape Turned(Shape shape, Vec2 pivot, float degrees) {
    const Rect& b = shape.bounds;
    Rect box{};
    const Vec2 corners[4] = {{b.x, b.y}, {b.x + b.width, b.y}, {b.x, b.y + b.height}, {b.x + b.width, b.y + b.height}};
    for (int k = 0; k < 4; ++k) {
        Vec2 q = pivot + engine::Rotate(corners[k] - pivot, degrees);
        box = k == 0 ? Rect{q.x, q.y, 0, 0} : Join(box, {q.x, q.y, 0, 0});
    }
    // The point is turned back into the original shape's space rather than the shape forward. The
    // box surrounds the four turned corners, so it can be looser than the shape.
    return {[inside = std::move(shape.inside), pivot, degrees](Vec2 p) {
                return inside(pivot + engine::Rotate(p - pivot, -degrees));
            },
            box};
}

// Tips and notches alternate, 180 / points degrees apart: five points give ten vertices at 36
// degree steps.
Shape Star(Vec2 centre, float outer, float inner, int points) {
    std::vector<Vec2> outline;
    for (int i = 0; i < points * 2; ++i)
        outline.push_back(centre + engine::Rotate({0, i % 2 ? inner : outer}, 180.f * i / points));
    return Polygon(std::move(outline));
}

// Even a tiny area gets one pixel each way. pixels_ is sized from width_ and height_, so it must
// stay declared after them.
Sketch::Sketch(Rect area, float pixelsPerUnit)
    : area_(area),
      ppu_(pixelsPerUnit),
      width_(std::max(1, int(std::lround(area.width * pixelsPerUnit)))),
      height_(std::max(1, int(std::lround(area.height * pixelsPerUnit)))),
      pixels_(size_t(width_) * height_, Color::Clear()) {}

void Sketch::Fill(const Shape& shape, Color color) {
    Rect box = Overlap(shape.bounds, area_);
    int x0 = std::max(0, int(std::floor((box.x - area_.x) * ppu_)));
    int y0 = std::max(0, int(std::floor((box.y - area_.y) * ppu_)));
    int x1 = std::min(width_, int(std::ceil((box.x + box.width - area_.x) * ppu_)) + 1);
    int y1 = std::min(height_, int(std::ceil((box.y + box.height - area_.y) * ppu_)) + 1);
    // Whether the pixel corners are inside, a row of them at a time: a pixel whose four
    // corners agree is taken as wholly in or out, and only the others are sampled finely.
    auto cornerRow = [&](int y) {
        std::vector<char> row(size_t(x1 - x0 + 1));
        for (int x = x0; x <= x1; ++x) row[x - x0] = shape.inside({area_.x + x / ppu_, area_.y + y / ppu_});
        return row;
    };
    std::vector<char> below = cornerRow(y0);
    // Each row's upper corners serve as the next row's lower ones, so every corner is tested once.
    for (int y = y0; y < y1; ++y) {
        std::vector<char> above = cornerRow(y + 1);
        for (int x = x0; x < x1; ++x) {
            const int corners = below[x - x0] + below[x - x0 + 1] + above[x - x0] + above[x - x0 + 1];
            int hits = corners == 4 ? kSamples * kSamples : 0;
            if (corners != 0 && corners != 4)
                for (int sy = 0; sy < kSamples; ++sy)
                    for (int sx = 0; sx < kSamples; ++sx) {
                        Vec2 p{area_.x + (x + (sx + 0.5f) / kSamples) / ppu_,
                               area_.y + (y + (sy + 0.5f) / kSamples) / ppu_};
                        hits += shape.inside(p);
                    }
            if (hits == 0) continue;
            // Coverage scales the alpha: 8 hits of 16 with an opaque colour give 0.5.
            float a = color.a * hits / float(kSamples * kSamples);
            Color& d = pixels_[size_t(y) * width_ + x];
            // Blends over the old pixel in straight alpha: 0.5 over 0.5 gives 0.75. Colours are
            // weighted by their alpha and divided by outA, which is why pixels without hits are
            // skipped first.
            float outA = a + d.a * (1 - a);
            d = {(color.r * a + d.r * d.a * (1 - a)) / outA, (color.g * a + d.g * d.a * (1 - a)) / outA,
                 (color.b * a + d.b * d.a * (1 - a)) / outA, outA};
        }
        below = std::move(above);
    }
}

// The rim is painted as a whole grown shape and then covered, so a translucent fill lets the rim's
// colour through.
void Sketch::Outlined(const Shape& shape, Color fill, Color rim, float rimWidth) {
    Fill(Grow(shape, rimWidth), rim);
    Fill(shape, fill);
}

engine::Texture Sketch::Bake(const std::string& name) const {
    // Empty pixels next to painted ones take their colour (not their alpha), so that filtering
    // a scaled sprite does not darken its edges.
    std::vector<Color> bled = pixels_;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            Color& c = bled[size_t(y) * width_ + x];
            if (c.a > 0) continue;
            static constexpr int kDx[8] = {1, -1, 0, 0, 1, 1, -1, -1}, kDy[8] = {0, 0, 1, -1, 1, -1, 1, -1};
            // Direct neighbours come before diagonal ones, and the first painted one wins. Reading
            // pixels_ while writing bled keeps the colour from spreading further than one pixel.
            for (int k = 0; k < 8; ++k) {
                int nx = x + kDx[k], ny = y + kDy[k];
                if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
                const Color& n = pixels_[size_t(ny) * width_ + nx];
                if (n.a > 0) {
                    c = {n.r, n.g, n.b, 0};
                    break;
                }
            }
        }
    std::vector<uint8_t> rgba(pixels_.size() * 4);
    auto byte = [](float v) { return uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Color& c = bled[size_t(y) * width_ + x];
            // The buffer has its bottom row first and the output its top row first: in a picture
            // 100 high, row 0 is written to row 99.
            uint8_t* out = &rgba[(size_t(height_ - 1 - y) * width_ + x) * 4];
            out[0] = byte(c.r);
            out[1] = byte(c.g);
            out[2] = byte(c.b);
            out[3] = byte(c.a);
        }
    return engine::TextureCache::Main().Register(name, width_, height_, rgba);
}

// Scales the colour channels and leaves alpha alone: an amount of 0.25 keeps three quarters of
// each.
Color Shade(Color color, float amount) {
    float k = 1 - amount;
    return {color.r * k, color.g * k, color.b * k, color.a};
}

}  // namespace prefabs::hero
