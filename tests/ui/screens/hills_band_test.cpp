// The menus' hills picture: painted at the pixel size asked, the hills in their colours and
// places, transparent sky, and a band no taller than the highest hill with its soft rim.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "engine/render/TextureData.h"
#include "ui/HillsBand.h"

namespace {

constexpr float kWidth = 1080;  // the menus' canvas width

TEST(HillsBand, PaintsTheHillsAtThePixelSizeAsked) {
    for (float pixelsPerUnit : {0.5f, 1.f, 1.25f}) {
        SCOPED_TRACE(pixelsPerUnit);
        const engine::Texture picture = HillsBand::Picture(kWidth, pixelsPerUnit);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture.Width(), std::lround(kWidth * pixelsPerUnit));
        EXPECT_EQ(picture.Height(), std::lround(HillsBand::Height(kWidth) * pixelsPerUnit));
        EXPECT_EQ(HillsBand::Picture(kWidth, pixelsPerUnit), picture) << "painted once, then cached";

        const SDL_Surface* surface = picture.Data()->pixels;
        ASSERT_NE(surface, nullptr);
        // A point in canvas units from the parent's bottom left.
        auto at = [&](float x, float y) {
            const int column = std::clamp(int(x * pixelsPerUnit), 0, picture.Width() - 1);
            const int row = std::clamp(picture.Height() - 1 - int(y * pixelsPerUnit), 0, picture.Height() - 1);
            const auto* p = static_cast<const uint8_t*>(surface->pixels) + row * surface->pitch + column * 4;
            return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3];
        };
        EXPECT_EQ(at(540, 40), 0xa9cf8aff) << "the near hill along the bottom";
        EXPECT_EQ(at(800, 480), 0xcfe3b4ff) << "the left far hill above the near one";
        EXPECT_EQ(at(60, 400) & 0xff, 0u) << "sky over the left edge";
        // The band ends where the highest hill top fades out: neither cut nor topped by sky.
        const uint32_t top = at(800, HillsBand::Height(kWidth) - 1 / pixelsPerUnit);
        EXPECT_GT(top & 0xff, 0u);
        EXPECT_LT(top & 0xff, 0x80u);
    }
}

}  // namespace
