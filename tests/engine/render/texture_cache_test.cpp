/*
 * Checks that a texture cache returns what was registered and answers bad pixels, bad PNG bytes
 * and unusable names with a texture that tests false. Both tests build their PNG on the spot. The
 * failure test damages copies of those bytes.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/Log.h"
#include "engine/render/TextureCache.h"

using namespace engine;

namespace {

// A real 3x2 PNG, as bytes.
std::vector<uint8_t> SmallPng() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    // The process id keeps test processes running side by side from writing and removing the same
    // file.
    std::string path =
        (std::filesystem::temp_directory_path() / ("nubbo_small_" + std::to_string(::getpid()) + ".png")).string();
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

}  // namespace

TEST(TextureCache, RegistersAndDecodesGoodImages) {
    TextureCache cache;
    std::vector<uint8_t> rgba(2 * 2 * 4, 255);
    Texture made = cache.Register("dot", 2, 2, rgba);
    EXPECT_EQ(cache.Get("dot"), made);
    EXPECT_EQ(made.Width(), 2);
    Texture png = cache.RegisterPng("promo", SmallPng());
    ASSERT_TRUE(png);
    EXPECT_EQ(png.Width(), 3);
    EXPECT_EQ(png.Height(), 2);
}

TEST(TextureCache, BadInputGivesAnEmptyTexture) {
    TextureCache cache;
    cache.SetDirectory(std::filesystem::temp_directory_path().string());
    std::vector<uint8_t> png = SmallPng();
    std::vector<uint8_t> huge = png;
    // Byte 16 follows the signature (8), chunk length (4) and chunk type (4), so it is the high
    // byte of the big-endian width: 3 becomes 0x7f000003.
    huge[16] = 0x7f;  // width in the header: two billion pixels
    // Signature and header chunk take 33 bytes, so the header is whole and the data ends inside
    // the next chunk.
    std::vector<uint8_t> truncated(png.begin(), png.begin() + 40);
    // 2x2 RGBA needs 16 bytes.
    std::vector<uint8_t> wrongSize(5, 0);

    SetStderrLogging(false);
    EXPECT_FALSE(cache.RegisterPng("huge", huge)) << "refused before it is inflated";
    EXPECT_FALSE(cache.RegisterPng("truncated", truncated));
    EXPECT_FALSE(cache.RegisterPng("empty", {}));
    EXPECT_FALSE(cache.Register("short", 2, 2, wrongSize));
    EXPECT_FALSE(cache.Get("no_such_texture"));
    EXPECT_FALSE(cache.Get("../etc/passwd")) << "names stay inside the texture folder";
    EXPECT_FALSE(cache.Get("/etc/hostname"));
    SetStderrLogging(true);
}
