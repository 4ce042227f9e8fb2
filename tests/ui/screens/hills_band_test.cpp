// The menus' hills picture: painted at the pixel size asked, the hills in their colours and
// places, transparent sky, a band no taller than the highest hill with its soft rim, and the
// pieces it is drawn in showing just that picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/TextureData.h"
#include "ui/HillsBand.h"

using namespace ui;

namespace {

constexpr float kWidth = 1080;  // the menus' canvas width

uint32_t Rgba(engine::Color c) {
    auto byte = [](float v) { return uint32_t(std::lround(v * 255)); };
    return byte(c.r) << 24 | byte(c.g) << 16 | byte(c.b) << 8 | byte(c.a);
}

TEST(HillsBand, PaintsTheHillsAtThePixelSizeAskedAndDrawsThemInPieces) {
    for (float pixelsPerUnit : {0.5f, 1.f, 1.25f}) {
        SCOPED_TRACE(pixelsPerUnit);
        const engine::Texture picture = HillsBand::Picture(kWidth, pixelsPerUnit);
        ASSERT_TRUE(picture);
        const int wide = picture.Width(), high = picture.Height();
        EXPECT_EQ(wide, std::lround(kWidth * pixelsPerUnit));
        EXPECT_EQ(high, std::lround(HillsBand::Height(kWidth) * pixelsPerUnit));
        EXPECT_EQ(HillsBand::Picture(kWidth, pixelsPerUnit), picture) << "painted once, then cached";

        const SDL_Surface* surface = picture.Data()->pixels;
        ASSERT_NE(surface, nullptr);
        auto texel = [&](int column, int row) {
            const auto* p = static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch + column * 4;
            return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
        };
        // A point in canvas units from the parent's bottom left.
        auto at = [&](float x, float y) {
            return texel(std::clamp(int(x * pixelsPerUnit), 0, wide - 1),
                         std::clamp(high - 1 - int(y * pixelsPerUnit), 0, high - 1));
        };
        EXPECT_EQ(at(540, 40), 0xa9cf8aff) << "the near hill along the bottom";
        EXPECT_EQ(at(800, 480), 0xcfe3b4ff) << "the left far hill above the near one";
        EXPECT_EQ(at(60, 400) & 0xff, 0u) << "sky over the left edge";
        // The band ends where the highest hill top fades out: neither cut nor topped by sky.
        const uint32_t top = at(800, HillsBand::Height(kWidth) - 1 / pixelsPerUnit);
        EXPECT_GT(top & 0xff, 0u);
        EXPECT_LT(top & 0xff, 0x80u);

        // Every texel is in one piece at most; a flat piece's texels are its colour, and what no
        // piece covers is clear.
        std::vector<int> cover(size_t(wide) * high, 0);
        int flatTexels = 0;
        for (const HillsBand::Piece& piece : HillsBand::Pieces(kWidth, pixelsPerUnit))
            for (int row = int(piece.texels.y); row < int(piece.texels.y + piece.texels.height); ++row)
                for (int column = int(piece.texels.x); column < int(piece.texels.x + piece.texels.width); ++column) {
                    ++cover[size_t(row) * wide + column];
                    if (!piece.flat) continue;
                    ++flatTexels;
                    ASSERT_EQ(texel(column, row), Rgba(piece.color)) << column << "," << row;
                }
        for (int row = 0; row < high; ++row)
            for (int column = 0; column < wide; ++column) {
                const int pieces = cover[size_t(row) * wide + column];
                ASSERT_LE(pieces, 1) << column << "," << row;
                if (pieces == 0) {
                    ASSERT_EQ(texel(column, row) & 0xff, 0u) << column << "," << row;
                }
            }
        EXPECT_GT(flatTexels, wide * high / 2) << "most of the band needs no picture";
    }
}

}  // namespace
