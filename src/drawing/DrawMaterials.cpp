#include "drawing/DrawMaterials.h"

#include <array>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/paint/Painting.h"

namespace drawing {

namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::paint;  // the shape kit

constexpr float kPi = 3.14159265358979f;
constexpr float kTau = 2 * kPi;
constexpr float kSqrt3 = 1.7320508f;

struct Rgb {
    float r, g, b;
};

constexpr Rgb Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xff) / 255.f, ((rgb >> 8) & 0xff) / 255.f, (rgb & 0xff) / 255.f};
}

// Tile coordinates: u to the right, v down, one tile a unit. Every pattern below is periodic in
// u and v with period 1 over the whole plane (whole repeat counts only, parities taken with
// Mod), which is what makes the tiles seamless.
float Frac(float x) { return x - std::floor(x); }
int Mod(int a, int n) { return ((a % n) + n) % n; }
// The shortest signed way round the tile, in [-0.5, 0.5].
float WrapDelta(float d) { return d - std::round(d); }
// Shapes take y up: the tile point (u, v) as a shape's point.
Vec2 Up(float u, float v) { return {u, -v}; }
// Discs of `radius` at the tile points `centres`, repeated every tile.
Shape Spots(std::initializer_list<Vec2> centres, float radius) {
    Shape spots = Tiled(Disc(Up(centres.begin()->x, centres.begin()->y), radius), {1, 1});
    for (Vec2 c : centres) spots = spots | Tiled(Disc(Up(c.x, c.y), radius), {1, 1});
    return spots;
}

// Index 0 is the dominant colour; the rest are the pattern's own.
using Palette = std::array<Rgb, 4>;
using Pattern = Rgb (*)(float u, float v, const Palette& c);

// Two planks a tile with staggered butt joints and gently waving grain.
Rgb Wood(float u, float v, const Palette& c) {
    float y = v * 2;
    int row = Mod(int(std::floor(y)), 2);
    float fy = Frac(y);
    if (fy < 0.045f || fy > 0.985f) return c[3];
    float joint = row == 0 ? 0.68f : 0.18f;
    if (std::fabs(WrapDelta(u - joint)) < 0.011f) return c[3];
    Rgb plank = row == 0 ? c[0] : c[1];
    for (float line : {0.34f, 0.7f}) {
        float g = line + 0.06f * std::sin(kTau * (u + row * 0.37f + line));
        if (std::fabs(fy - g) < 0.022f) return c[2];
    }
    // One knot on the upper plank, a ring around a plain centre.
    float kx = WrapDelta(u - 0.3f) / 0.05f, ky = (fy - 0.52f) / 0.085f;
    float knot = std::sqrt(kx * kx + ky * ky);
    if (row == 0 && knot < 1 && knot > 0.55f) return c[2];
    return plank;
}

// Four courses of running bond with light mortar and a shaded lower lip.
Rgb Brick(float u, float v, const Palette& c) {
    constexpr float mortar = 0.024f, lip = 0.022f;
    float y = v * 4;
    int course = Mod(int(std::floor(y)), 4);
    float fy = Frac(y) / 4;  // tile units inside the course
    float x = Frac(u + (course % 2 ? 0.25f : 0.f)) * 2;
    int column = int(std::floor(x));
    float fx = (x - column) / 2;
    if (fy < mortar || fx < mortar) return c[3];
    if (fy > 0.25f - lip) return c[2];
    return (course * 3 + column) % 3 == 1 ? c[1] : c[0];
}

// Nine cobbles from a jittered 3x3 grid: Voronoi cells with a bevel and dark gaps.
Rgb Stone(float u, float v, const Palette& c) {
    static constexpr float kCentres[9][2] = {
        {0.16f, 0.18f}, {0.49f, 0.12f}, {0.83f, 0.21f}, {0.12f, 0.52f}, {0.47f, 0.46f},
        {0.81f, 0.55f}, {0.20f, 0.84f}, {0.52f, 0.80f}, {0.86f, 0.88f},
    };
    float best = 1e9f, second = 1e9f;
    float bx = 0, by = 0, sx = 0, sy = 0;
    int cell = 0;
    for (int i = 0; i < 9; ++i) {
        float dx = WrapDelta(u - kCentres[i][0]), dy = WrapDelta(v - kCentres[i][1]);
        float d = dx * dx + dy * dy;
        if (d < best) {
            second = best, sx = bx, sy = by;
            best = d, bx = dx, by = dy, cell = i;
        } else if (d < second) {
            second = d, sx = dx, sy = dy;
        }
    }
    // Distance to the border between the two nearest cells.
    float edge = (second - best) / (2 * std::hypot(bx - sx, by - sy));
    if (edge < 0.016f) return c[3];
    if (edge < 0.04f) return c[2];
    return cell % 3 == 1 ? c[1] : c[0];
}

// Diagonal candy stripes, three pairs a tile, with a fine light line along each red band.
Rgb Candy(float u, float v, const Palette& c) {
    float s = Frac((u + v) * 3);
    if (s >= 0.5f) return c[1];
    if (std::fabs(s - 0.25f) < 0.035f) return c[2];
    return c[0];
}

// Staggered dots, four a tile, each with a small offset shadow.
Rgb Dots(float u, float v, const Palette& c) {
    constexpr float radius = 0.12f;
    static const Shape dots = Spots({{0.25f, 0.25f}, {0.75f, 0.25f}, {0.f, 0.75f}, {0.5f, 0.75f}}, radius);
    static const Shape shadows = Spots({{0.264f, 0.27f}, {0.764f, 0.27f}, {0.014f, 0.77f}, {0.514f, 0.77f}}, radius);
    if (dots.Contains(Up(u, v))) return c[1];
    return shadows.Contains(Up(u, v)) ? c[2] : c[0];
}

// A soft 4x4 checker; each light square carries a small diamond.
Rgb Checker(float u, float v, const Palette& c) {
    int i = int(std::floor(u * 4)), j = int(std::floor(v * 4));
    if (Mod(i + j, 2)) return c[1];
    float dx = std::fabs(Frac(u * 4) - 0.5f), dy = std::fabs(Frac(v * 4) - 0.5f);
    return dx + dy < 0.17f ? c[2] : c[0];
}

// Rolling wave bands, four a tile, with a light crest on each band's upper edge.
Rgb Waves(float u, float v, const Palette& c) {
    float y = (v + 0.045f * std::sin(kTau * 2 * u)) * 4;
    float f = Frac(y);
    if (f < 0.13f) return c[2];
    return Mod(int(std::floor(y)), 2) ? c[1] : c[0];
}

// Pointy-top honeycomb, 3 cells across and 4 rows a tile: whole counts of true hexagons never
// fill a square, so the cells are 15% wider than tall. Wax walls with a darker inner rim.
Rgb Honeycomb(float u, float v, const Palette& c) {
    constexpr int columns = 3, rowPairs = 2;
    constexpr float width = columns * kSqrt3, height = rowPairs * 3.f;  // in cell radii
    float x = u * width, y = v * height;
    float best = 1e9f, second = 1e9f;
    int row0 = int(std::floor(y / 1.5f));
    for (int j = row0 - 1; j <= row0 + 2; ++j) {
        float cy = j * 1.5f;
        float shift = Mod(j, 2) * kSqrt3 / 2;
        int col0 = int(std::floor((x - shift) / kSqrt3));
        for (int i = col0 - 1; i <= col0 + 2; ++i) {
            float dx = x - (i * kSqrt3 + shift), dy = y - cy;
            float d = dx * dx + dy * dy;
            if (d < best)
                second = best, best = d;
            else if (d < second)
                second = d;
        }
    }
    // Neighbouring centres are all sqrt(3) apart, so this is the exact distance to the wall.
    float edge = (second - best) / (2 * kSqrt3);
    if (edge < 0.09f) return c[2];
    if (edge < 0.2f) return c[1];
    return c[0];
}

// A calm night sky: a few stars of mixed size and tiny sparkles.
Rgb Stars(float u, float v, const Palette& c) {
    static const Shape stars = [] {
        struct Placed {
            float u, v, radius, turn;
        };
        constexpr Placed kStars[] = {
            {0.22f, 0.26f, 0.11f, 0.2f},
            {0.7f, 0.62f, 0.13f, -0.15f},
            {0.78f, 0.14f, 0.065f, 0.5f},
            {0.2f, 0.8f, 0.07f, -0.4f},
        };
        auto star = [](const Placed& s) {
            Vec2 at = Up(s.u, s.v);
            return Tiled(Turned(Star(at, s.radius, s.radius * 0.45f), at, s.turn * engine::kRadToDeg), {1, 1});
        };
        Shape all = star(kStars[0]);
        for (const Placed& s : kStars) all = all | star(s);
        return all;
    }();
    static const Shape sparkles =
        Spots({{0.48f, 0.36f}, {0.05f, 0.55f}, {0.42f, 0.9f}, {0.93f, 0.38f}, {0.58f, 0.06f}}, 0.02f);
    if (stars.Contains(Up(u, v))) return c[1];
    return sparkles.Contains(Up(u, v)) ? c[2] : c[0];
}

// A leaf along x, round in the middle and pointed at both tips (half sizes).
Shape Leaf(Vec2 centre, float length, float width) {
    return {[=](Vec2 p) {
                Vec2 d = p - centre;
                float along = std::fabs(d.x) / length;
                if (along >= 1) return std::fabs(d.x) - length + std::fabs(d.y) + 1e-6f;  // past a tip
                return std::fabs(d.y) - width * std::pow(1 - along * along, 1.3f);
            },
            {centre.x - length, centre.y - width, 2 * length, 2 * width}};
}

// Leaves on a staggered grid, turned alternately, each with a light central vein.
Rgb Leaves(float u, float v, const Palette& c) {
    struct Placed {
        Shape leaf, vein;
    };
    static const std::array<Placed, 4> leaves = [] {
        constexpr float length = 0.21f, width = 0.085f;  // half sizes
        struct At {
            float u, v, angle;
        };
        constexpr At kAt[] = {{0.25f, 0.25f, 0.7f}, {0.75f, 0.25f, -0.7f}, {0.f, 0.75f, -0.7f}, {0.5f, 0.75f, 0.7f}};
        std::array<Placed, 4> out;
        for (int k = 0; k < 4; ++k) {
            Vec2 at = Up(kAt[k].u, kAt[k].v);
            float degrees = -kAt[k].angle * engine::kRadToDeg;  // the angle is taken with v down
            auto place = [&](Shape s) { return Tiled(Turned(std::move(s), at, degrees), {1, 1}); };
            out[k] = {place(Leaf(at, length, width)), place(Box(at, {0.75f * length, 0.0065f}))};
        }
        return out;
    }();
    for (int k = 0; k < 4; ++k) {
        if (!leaves[k].leaf.Contains(Up(u, v))) continue;
        if (leaves[k].vein.Contains(Up(u, v))) return c[2];
        return k % 2 ? c[3] : c[1];
    }
    return c[0];
}

struct Material {
    const char* name;
    Pattern paint;
    Palette palette;
    Rgb outline;
};

// One family of colours each: a main tone, the pattern's tones, an outline that reads on all.
const Material kMaterials[DrawMaterials::kCount] = {
    {"Wood", Wood, {Hex(0xE2A66A), Hex(0xD69458), Hex(0xC07E45), Hex(0x8E5A2E)}, Hex(0x6E4222)},
    {"Brick", Brick, {Hex(0xD8694C), Hex(0xCC5B40), Hex(0xA9452F), Hex(0xF1DCC8)}, Hex(0x83301F)},
    {"Stone", Stone, {Hex(0xA8B3C2), Hex(0x97A3B4), Hex(0x8592A5), Hex(0x5D687A)}, Hex(0x424C5C)},
    {"Candy", Candy, {Hex(0xF2708F), Hex(0xFFF1EC), Hex(0xF89AB0), Hex(0)}, Hex(0xB33A5C)},
    {"Dots", Dots, {Hex(0x35B6AC), Hex(0xE8FBF6), Hex(0x23968D), Hex(0)}, Hex(0x17655F)},
    {"Checker", Checker, {Hex(0xA898F2), Hex(0x8D7AE6), Hex(0xC8BEF8), Hex(0)}, Hex(0x4E3DA3)},
    {"Waves", Waves, {Hex(0x4C9BEA), Hex(0x3A86D6), Hex(0xBFE0FF), Hex(0)}, Hex(0x1F5599)},
    {"Honeycomb", Honeycomb, {Hex(0xF8C23F), Hex(0xEDAE2A), Hex(0xC98514), Hex(0)}, Hex(0x8F5A0C)},
    {"Stars", Stars, {Hex(0x3E4295), Hex(0xFFD45E), Hex(0xB9BCF2), Hex(0)}, Hex(0x23265E)},
    {"Leaves", Leaves, {Hex(0x8CCB6C), Hex(0x5EAA55), Hex(0xC9EBB0), Hex(0x4F9A4C)}, Hex(0x2F6B2E)},
};

const Material& MaterialAt(int index) { return kMaterials[DrawMaterials::Wrap(index)]; }

Color ToColor(Rgb c) { return {c.r, c.g, c.b, 1}; }

}  // namespace

int DrawMaterials::Wrap(int index) {
    int wrapped = Mod(index, kCount);
    if (wrapped != index)
        engine::Log(engine::LogLevel::Warning,
                    "Draw material " + std::to_string(index) + " is out of range; using " + std::to_string(wrapped));
    return wrapped;
}

std::string DrawMaterials::TextureName(int index) { return std::string("DrawMaterial_") + MaterialAt(index).name; }

Color DrawMaterials::OutlineColor(int index) { return ToColor(MaterialAt(index).outline); }

Color DrawMaterials::FillColor(int index) { return ToColor(MaterialAt(index).palette[0]); }

Color DrawMaterials::ColorAt(int index, float u, float v) {
    const Material& material = MaterialAt(index);
    return ToColor(material.paint(u, v, material.palette));
}

std::vector<uint8_t> DrawMaterials::Pixels(int index) {
    const Material& material = MaterialAt(index);
    // One tile a unit, y up in the painting where v runs down the tile.
    Painting tile({0, 0, 1, 1}, kTileSize);
    tile.FillPattern([&](Vec2 p) { return ToColor(material.paint(p.x, 1 - p.y, material.palette)); });
    return tile.Pixels();
}

void DrawMaterials::Register(engine::TextureCache& cache) {
    for (int i = 0; i < kCount; ++i) cache.Register(TextureName(i), kTileSize, kTileSize, Pixels(i));
}

engine::Texture DrawMaterials::Tile(engine::TextureCache& cache, int index) {
    std::string name = TextureName(index);
    if (!cache.Contains(name)) return cache.Register(name, kTileSize, kTileSize, Pixels(index));
    return cache.Get(name);
}

}  // namespace drawing
