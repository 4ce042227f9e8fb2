#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/render/TextureData.h"
#include "engine/render/paint/Painting.h"
#include "engine/render/paint/Shape.h"

using namespace engine;
using namespace engine::paint;

namespace {

// The alpha of pixel (x, y), y counted from the bottom, in Pixels()' rows top first.
int AlphaAt(const Painting& painting, const std::vector<uint8_t>& rgba, int x, int y) {
    return rgba[(size_t(painting.Height() - 1 - y) * painting.Width() + x) * 4 + 3];
}

}  // namespace

// Coverage is the share of the pixel inside: whole in the middle, none outside, partial on the
// edge, and all of it adds up to the disc's area.
TEST(Paint, DiscCoverageIsPartialOnlyAtItsEdge) {
    Painting painting({0, 0, 32, 32}, 1);
    painting.Fill(Disc({16, 16}, 10), Color::White());
    std::vector<uint8_t> rgba = painting.Pixels();
    EXPECT_EQ(AlphaAt(painting, rgba, 16, 16), 255);
    EXPECT_EQ(AlphaAt(painting, rgba, 2, 2), 0);
    double area = 0;
    int partial = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            int a = AlphaAt(painting, rgba, x, y);
            area += a / 255.0;
            if (a > 0 && a < 255) {
                ++partial;
                float centreDistance = Vec2::Distance({x + 0.5f, y + 0.5f}, {16, 16});
                EXPECT_NEAR(centreDistance, 10, 0.75f) << x << "," << y;
            }
        }
    EXPECT_NEAR(area, 3.14159265 * 100, 3.14159265 * 100 * 0.01);
    EXPECT_GT(partial, 40) << "the whole rim is soft";
}

TEST(Paint, SetOperationsAndTheirBounds) {
    const Shape a = Disc({0, 0}, 1), b = Box({1, 0}, {0.5f, 0.5f});
    struct Case {
        const char* name;
        Shape shape;
        Vec2 in, out;
        Rect bounds;
    };
    const Case cases[] = {
        {"union", a | b, {1.4f, 0.4f}, {0, 1.2f}, {-1, -1, 2.5f, 2}},
        {"intersection", a & b, {0.7f, 0.1f}, {0, 0}, {0.5f, -0.5f, 0.5f, 1}},
        {"difference", a - b, {-0.5f, 0}, {0.7f, 0.1f}, {-1, -1, 2, 2}},
        {"grown", Grow(b, 0.25f), {1.6f, 0.6f}, {1.6f, 0.8f}, {0.25f, -0.75f, 1.5f, 1.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.shape.Contains(c.in));
        EXPECT_FALSE(c.shape.Contains(c.out));
        EXPECT_NEAR(c.shape.bounds.x, c.bounds.x, 1e-5f);
        EXPECT_NEAR(c.shape.bounds.y, c.bounds.y, 1e-5f);
        EXPECT_NEAR(c.shape.bounds.width, c.bounds.width, 1e-5f);
        EXPECT_NEAR(c.shape.bounds.height, c.bounds.height, 1e-5f);
    }
    // Grown by the rim, the distance at the old edge is minus the rim everywhere along it.
    EXPECT_NEAR(Grow(a, 0.25f).distance({0, 1}), -0.25f, 1e-5f);
    EXPECT_NEAR(Grow(b, 0.25f).distance({1.5f, 0.2f}), -0.25f, 1e-5f);
}

// Painting is limited to the bounds, so a shape must never reach past them, however made.
TEST(Paint, EveryShapeStaysInsideItsBounds) {
    const std::vector<Shape> shapes = {
        Ellipse({0.2f, 0.1f}, {1.2f, 0.3f}),
        Bar({-1, -0.5f}, {0.8f, 1}, 0.2f),
        Polygon({{-1, -1}, {1, -0.8f}, {0.2f, 1.1f}}),
        Arc({0, 0}, 0.8f, 0.15f, 200, 20),
        Star({0, 0}, 1.2f, 0.5f, 6),
        Turned(Box({0.5f, 0}, {0.8f, 0.2f}, 0.1f), {0, 0}, 35),
        Grow(Ring({0, 0}, 0.7f, 0.1f), 0.2f),
        Disc({0, 0}, 1.1f) & Above(0.3f),
    };
    for (size_t k = 0; k < shapes.size(); ++k) {
        SCOPED_TRACE(k);
        const Shape& s = shapes[k];
        int inside = 0;
        for (float y = -2; y <= 2; y += 0.02f)
            for (float x = -2; x <= 2; x += 0.02f)
                if (s.Contains({x, y})) {
                    ++inside;
                    ASSERT_TRUE(s.bounds.Contains({x, y})) << x << "," << y;
                }
        EXPECT_GT(inside, 100);
    }
}

// A fill decides whole blocks of pixels from one look at their centre. Every pixel must still
// come out as its own share of the shape: shapes round and flat, big and thin, turned, combined
// and tiled, at a density where blocks cross their edges at every angle.
TEST(Paint, AFillPaintsEachPixelItsOwnShareOfTheShape) {
    const std::vector<std::pair<const char*, Shape>> shapes = {
        {"disc", Disc({31, 29}, 20)},
        {"flat ellipse", Ellipse({32, 30}, {28, 5})},
        {"star", Star({32, 32}, 30, 12)},
        {"thin arc", Arc({30, 34}, 22, 1.5f, 200, 40)},
        {"ring less a bar", Ring({32, 32}, 18, 6) - Bar({0, 10}, {64, 50}, 3)},
        {"turned grown box", Grow(Turned(Box({32, 32}, {20, 8}, 3), {32, 32}, 27), 2.5f)},
        {"clipped union", (Disc({20, 20}, 14) | Box({40, 40}, {14, 10})) & Above(12)},
        {"tiled dots", Tiled(Disc({4, 4}, 2.5f), {9, 7})},
        // Its distance jumps where the wedge's point meets the next copy's base: no block may
        // be decided by one look.
        {"tiled wedges", Tiled(Polygon({{1, 0.5f}, {23, 0.5f}, {12, 23.5f}}), {24, 25})},
    };
    for (const auto& [name, shape] : shapes) {
        SCOPED_TRACE(name);
        Painting painting({0, 0, 64, 64}, 1.5f);
        painting.Fill(shape, Color::White());
        std::vector<uint8_t> rgba = painting.Pixels();
        int inside = 0;
        for (int y = 0; y < painting.Height(); ++y)
            for (int x = 0; x < painting.Width(); ++x) {
                const float d = shape.distance({(x + 0.5f) / 1.5f, (y + 0.5f) / 1.5f}) * 1.5f;
                const int share = int(std::lround(std::clamp(0.5f - d, 0.f, 1.f) * 255));
                ASSERT_NEAR(AlphaAt(painting, rgba, x, y), share, 1) << x << "," << y;
                inside += share == 255;
            }
        EXPECT_GT(inside, 0);
    }
}

// Against the nearest of many points along the outline, inside and out, round and flat: a rim
// grown around a flat ellipse has to keep its width at the pointed ends too.
TEST(Paint, EllipseDistanceIsTheTrueDistance) {
    for (Vec2 radii : {Vec2{1, 1}, Vec2{2, 0.3f}, Vec2{0.25f, 1.5f}}) {
        SCOPED_TRACE(radii.x);
        Shape ellipse = Ellipse({0.5f, -0.2f}, radii);
        std::vector<Vec2> outline;
        for (int i = 0; i < 20000; ++i) {
            float a = i * 6.2831853f / 20000;
            outline.push_back(Vec2{0.5f, -0.2f} + Vec2{radii.x * std::cos(a), radii.y * std::sin(a)});
        }
        for (float y = -2.f; y <= 2; y += 0.13f)
            for (float x = -2.f; x <= 3; x += 0.17f) {
                float nearest = 1e9f;
                for (Vec2 o : outline) nearest = std::min(nearest, Vec2::Distance({x, y}, o));
                float d = ellipse.distance({x, y});
                ASSERT_NEAR(std::fabs(d), nearest, 2e-3f) << x << "," << y;
            }
    }
}

TEST(Paint, TiledShapeRepeatsEveryPeriod) {
    Shape dots = Tiled(Disc({0.25f, 0.25f}, 0.1f), {1, 1});
    for (Vec2 shift : {Vec2{0, 0}, Vec2{1, 0}, Vec2{-3, 2}}) {
        EXPECT_TRUE(dots.Contains(Vec2{0.3f, 0.2f} + shift));
        EXPECT_FALSE(dots.Contains(Vec2{0.75f, 0.75f} + shift));
    }
}

// The texture is the area at its density, rows top first, y up in the painting: a box over the
// upper half shows in the upper rows, and the empty lower rows keep alpha 0.
TEST(Paint, BakedTextureHasTheAreasSizeAndAlpha) {
    Painting painting({-1, -0.5f, 2, 1}, 10);
    ASSERT_EQ(painting.Width(), 20);
    ASSERT_EQ(painting.Height(), 10);
    painting.Fill(Box({0, 0.25f}, {1, 0.25f}), Color::Hex(0x3D8BFD));
    TextureCache cache;
    Texture texture = painting.Bake("paint_test", cache);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture.Width(), 20);
    EXPECT_EQ(texture.Height(), 10);
    const SDL_Surface* surface = texture.Data()->pixels;
    auto texel = [&](int x, int row) {
        return static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch + x * 4;
    };
    EXPECT_EQ(texel(10, 0)[3], 255);
    EXPECT_EQ(texel(10, 4)[3], 255);
    EXPECT_EQ(texel(10, 6)[3], 0);
    EXPECT_EQ(texel(10, 9)[3], 0);
    // The empty row along the edge carries the box's colour, so filtering does not darken it.
    EXPECT_EQ(texel(10, 5)[3], 0);
    EXPECT_EQ(texel(10, 5)[2], 0xFD);
    EXPECT_EQ(texel(10, 9)[2], 0);
}

// A pattern's pixel is the mean across it: flat where the corners agree, mixed on an edge.
TEST(Paint, PatternPixelsAverageAcrossTheirEdges) {
    Painting painting({0, 0, 1, 1}, 10);
    painting.FillPattern([](Vec2 p) { return p.x < 0.35f ? Color::Red() : Color::Hex(0x0000FF); });
    std::vector<uint8_t> rgba = painting.Pixels();
    auto at = [&](int x) { return &rgba[(5 * 10 + x) * 4]; };
    EXPECT_EQ(at(1)[0], 255);
    EXPECT_EQ(at(1)[2], 0);
    EXPECT_EQ(at(3)[0], 128);
    EXPECT_EQ(at(3)[2], 128);
    EXPECT_EQ(at(6)[2], 255);
    for (size_t i = 3; i < rgba.size(); i += 4) ASSERT_EQ(rgba[i], 255);
}
