/*
 * The fill materials are checked in three forms: as a colour function of tile coordinates, as RGBA
 * bytes and as textures registered in a cache. The tests require them to repeat seamlessly, differ
 * clearly from one another and come out the same each time. The rest covers how material numbers
 * wrap and how outline, stroke and warning colours relate to the fills.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "drawing/DrawMaterials.h"
#include "drawing/LineStyles.h"
#include "engine/render/TextureData.h"
#include "support/LogCapture.h"

using namespace drawing;

namespace {

// Tiles are N x N texels of four bytes, stored row by row, so the texel at column x and row y
// starts at byte (y * N + x) * 4.
constexpr int N = DrawMaterials::kTileSize;

// Mean absolute channel difference between texel column (or row) a and b.
double LineDifference(const std::vector<uint8_t>& px, int a, int b, bool columns) {
    // Only red, green and blue are summed, so dividing by N * 3 gives a mean on the 0 to 255
    // scale.
    long sum = 0;
    for (int i = 0; i < N; ++i)
        for (int ch = 0; ch < 3; ++ch) {
            int ia = columns ? (i * N + a) : (a * N + i), ib = columns ? (i * N + b) : (b * N + i);
            sum += std::abs(int(px[ia * 4 + ch]) - int(px[ib * 4 + ch]));
        }
    return double(sum) / (N * 3);
}

// Share of texels in each of 4x4x4 colour bins.
std::array<double, 64> Histogram(const std::vector<uint8_t>& px) {
    // Dividing a channel by 64 gives 0 to 3, and the three digits form a base-4 index: (200, 100,
    // 30) falls in bin 3 * 16 + 1 * 4 + 0 = 52. Each texel adds 1 / (N * N), so the bins of a tile
    // sum to 1.
    std::array<double, 64> bins{};
    for (size_t i = 0; i < px.size(); i += 4)
        bins[(px[i] / 64) * 16 + (px[i + 1] / 64) * 4 + px[i + 2] / 64] += 1.0 / (N * N);
    return bins;
}

// The Rec. 709 weights sum to 1, so white gives 1 and green counts most.
float Luminance(engine::Color c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

}  // namespace

// Seamless means the pattern continues into the next tile unchanged, in every direction.
TEST(DrawMaterials, PatternRepeatsEveryWholeTile) {
    struct Shift {
        float du, dv;
    };
    for (int m = 0; m < DrawMaterials::kCount; ++m) {
        SCOPED_TRACE(DrawMaterials::TextureName(m));
        // The shifts cover each axis alone, both together, negative coordinates and more than one
        // tile.
        for (Shift s : {Shift{1, 0}, Shift{0, 1}, Shift{-1, -1}, Shift{-2, 3}}) {
            int differing = 0, points = 0;
            for (int i = 0; i < 97; ++i)
                for (int j = 0; j < 97; ++j, ++points) {
                    // The offsets keep the samples inside the tile and off its borders. There are
                    // 97 * 97 = 9409 points, so integer division by 1000 allows 9 to differ.
                    float u = (i + 0.37f) / 97, v = (j + 0.61f) / 97;
                    differing += DrawMaterials::ColorAt(m, u, v) != DrawMaterials::ColorAt(m, u + s.du, v + s.dv);
                }
            // A point within float rounding of an edge may land on either side of it.
            EXPECT_LE(differing, points / 1000) << "shift " << s.du << "," << s.dv;
        }
    }
}

// Across the texture's own seam (last column to first, last row to first) the tile changes no
// more than between any two neighbouring texels inside it.
TEST(DrawMaterials, TextureEdgesJoinLikeItsInside) {
    for (int m = 0; m < DrawMaterials::kCount; ++m) {
        SCOPED_TRACE(DrawMaterials::TextureName(m));
        std::vector<uint8_t> px = DrawMaterials::Pixels(m);
        ASSERT_EQ(px.size(), size_t(N) * N * 4);
        for (bool columns : {true, false}) {
            // The strongest step between neighbours inside the tile is the measure for the seam,
            // so a pattern with hard edges may have an equally hard one there. The extra 0.5 is
            // half a level out of 255.
            double inside = 0;
            for (int i = 0; i + 1 < N; ++i) inside = std::max(inside, LineDifference(px, i, i + 1, columns));
            EXPECT_LE(LineDifference(px, N - 1, 0, columns), inside + 0.5) << (columns ? "left/right" : "top/bottom");
        }
    }
}

TEST(DrawMaterials, TilesAreOpaqueAndPairwiseDistinct) {
    std::vector<std::array<double, 64>> histograms;
    for (int m = 0; m < DrawMaterials::kCount; ++m) {
        std::vector<uint8_t> px = DrawMaterials::Pixels(m);
        // Byte 3 of each texel is alpha.
        for (size_t i = 3; i < px.size(); i += 4) ASSERT_EQ(px[i], 255) << DrawMaterials::TextureName(m);
        histograms.push_back(Histogram(px));
    }
    for (int a = 0; a < DrawMaterials::kCount; ++a)
        for (int b = a + 1; b < DrawMaterials::kCount; ++b) {
            // Both histograms sum to 1, so the shared part is 1 - distance / 2. A distance above 1
            // means that two tiles have less than half of their colour distribution in common.
            double distance = 0;  // 0 alike .. 2 no colour in common
            for (int k = 0; k < 64; ++k) distance += std::abs(histograms[a][k] - histograms[b][k]);
            EXPECT_GT(distance, 1.0) << DrawMaterials::TextureName(a) << " looks like "
                                     << DrawMaterials::TextureName(b);
        }
}

// Each registered tile holds what a fresh painting gives: nothing depends on state or chance.
TEST(DrawMaterials, RegisterPaintsTheSameTilesEveryTime) {
    // A cache of its own keeps tiles registered elsewhere out of the comparison.
    engine::TextureCache cache;
    DrawMaterials::Register(cache);
    std::set<std::string> names;
    for (int m = 0; m < DrawMaterials::kCount; ++m) {
        std::string name = DrawMaterials::TextureName(m);
        names.insert(name);
        engine::Texture texture = cache.Get(name);
        ASSERT_TRUE(texture) << name;
        ASSERT_EQ(texture.Width(), N);
        ASSERT_EQ(texture.Height(), N);
        const SDL_Surface* surface = texture.Data()->pixels;
        std::vector<uint8_t> registered;
        // An SDL surface may pad its rows, so pitch can exceed N * 4. Copying row by row leaves
        // the padding out of the comparison.
        for (int y = 0; y < N; ++y) {
            const auto* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
            registered.insert(registered.end(), row, row + N * 4);
        }
        EXPECT_EQ(registered, DrawMaterials::Pixels(m)) << name;
    }
    // Two materials sharing a name would share one cache entry, and the set would come out
    // smaller.
    EXPECT_EQ(names.size(), size_t(DrawMaterials::kCount));
}

TEST(DrawMaterials, IndexOutOfRangeWrapsAroundWithAWarning) {
    struct Case {
        int index, expected;
    };
    // The result must be a non-negative remainder by ten: -11 leaves -1 in C++, and adding 10
    // gives 9. INT32_MIN leaves -8 and so gives 2; it has no positive counterpart in 32 bits, so
    // wrapping must not negate it.
    for (Case c : {Case{10, 0}, Case{13, 3}, Case{-1, 9}, Case{-11, 9}, Case{INT32_MIN, 2}}) {
        SCOPED_TRACE(c.index);
        // Captured anew for each case, so a warning from an earlier index cannot satisfy this one.
        testsupport::LogCapture log;
        EXPECT_EQ(DrawMaterials::Wrap(c.index), c.expected);
        EXPECT_EQ(DrawMaterials::TextureName(c.index), DrawMaterials::TextureName(c.expected));
        EXPECT_EQ(DrawMaterials::OutlineColor(c.index), DrawMaterials::OutlineColor(c.expected));
        EXPECT_FALSE(log.lines.empty());
    }
    // An index already in range must come back unchanged and log nothing.
    testsupport::LogCapture log;
    EXPECT_EQ(DrawMaterials::Wrap(7), 7);
    EXPECT_TRUE(log.lines.empty());
}

// The outline (and the stroke, drawn in the same colour) frames the fill: it has to be darker.
TEST(DrawMaterials, OutlineIsDarkerThanItsFill) {
    for (int m = 0; m < DrawMaterials::kCount; ++m) {
        SCOPED_TRACE(DrawMaterials::TextureName(m));
        // The outline must have less than 80 percent of the fill's luminance, so being only
        // slightly darker is not enough.
        EXPECT_LT(Luminance(DrawMaterials::OutlineColor(m)), Luminance(DrawMaterials::FillColor(m)) * 0.8f);
        EXPECT_EQ(LineStyles::Stroke(m).startColor, DrawMaterials::OutlineColor(m));
        EXPECT_EQ(LineStyles::Stroke(m).endColor, DrawMaterials::OutlineColor(m));
    }
}

TEST(LineStyles, WarningIsARedLineWiderThanTheStrokeWithADarkerRim) {
    LineStyle stroke = LineStyles::Stroke(0), warning = LineStyles::Warning(), red = LineStyles::RedStroke();
    // The rim runs along both sides, so it counts twice in the full width of the warning line.
    EXPECT_GT(warning.width + 2 * warning.edgeWidth, stroke.width);
    EXPECT_GT(warning.edgeWidth, 0);
    for (engine::Color c : {warning.startColor, warning.endColor, red.startColor, red.endColor}) {
        EXPECT_GT(c.r, 0.8f);
        EXPECT_LT(c.g, 0.3f);
        EXPECT_LT(c.b, 0.3f);
    }
    EXPECT_LT(Luminance(warning.edgeColor), Luminance(warning.startColor));
    // A refused stroke changes colour but not thickness.
    EXPECT_EQ(red.width, stroke.width);
}
