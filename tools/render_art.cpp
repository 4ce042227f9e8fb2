// Writes a contact sheet of the pictures painted in code: every level object's picture, then
// the hero's bodies, capes, hats and face parts, each in a cell over a light background.
//
//   render_art OUT.png
//
// No window needed.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/render/TextureData.h"
#include "items/art/LevelArt.h"
#include "prefabs/hero/HeroLooks.h"

using namespace items;
using namespace prefabs;

namespace {

namespace art = items::art;
namespace hero = prefabs::hero;

// Cell side in pixels. Place scales against it and main builds the sheet and its checkerboard from
// it, so changing it here keeps them all in step.
constexpr int kCell = 160;
constexpr int kColumns = 10;

// The order of pushes is the order of cells on the sheet, filled left to right and then down.
std::vector<engine::Texture> Pictures() {
    std::vector<engine::Texture> out;
    for (const char* name : items::art::kStandalone) out.push_back(items::art::Get(name));
    for (int i = 0; i < prefabs::hero::kBodyCount; ++i) out.push_back(prefabs::hero::TorsoPicture(i).texture);
    // A body may have no cape: its null texture is dropped here, so capes close up and a cape's
    // column need not match its torso's.
    for (int i = 0; i < prefabs::hero::kBodyCount; ++i)
        if (auto cape = prefabs::hero::CapePicture(i).texture) out.push_back(cape);
    // Starts at 1, so hat index 0 gets no cell.
    for (int i = 1; i < prefabs::hero::kHatCount; ++i) out.push_back(prefabs::hero::HatPicture(i).texture);
    for (auto eyes : {prefabs::hero::Eyes::Open, prefabs::hero::Eyes::Happy, prefabs::hero::Eyes::Shut,
                      prefabs::hero::Eyes::Crossed})
        out.push_back(prefabs::hero::EyePicture(eyes).texture);
    for (auto mouth : {prefabs::hero::Mouth::Smile, prefabs::hero::Mouth::Grin, prefabs::hero::Mouth::Frown,
                       prefabs::hero::Mouth::Open})
        out.push_back(prefabs::hero::MouthPicture(mouth).texture);
    out.push_back(prefabs::hero::HeadPicture().texture);
    out.push_back(prefabs::hero::BonePicture().texture);
    out.push_back(prefabs::hero::StainPicture().texture);
    return out;
}

// The picture scaled to fit the cell (nearest texel) and blended over it.
void Place(SDL_Surface* sheet, const SDL_Surface* picture, int cellX, int cellY) {
    // Leaves at least 4 pixels free on each side and never enlarges. A 304x152 picture gets scale
    // 152/304 = 0.5, becomes 152x76 and sits 4 pixels in from the left and 42 down.
    float scale = std::min(1.f, (kCell - 8.f) / std::max(picture->w, picture->h));
    int w = int(picture->w * scale), h = int(picture->h * scale);
    int ox = cellX + (kCell - w) / 2, oy = cellY + (kCell - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Since scale is at most 1 and w and h are rounded down, x / scale and y / scale stay
            // inside the picture. The picture must have 4 bytes a pixel with alpha last.
            const auto* src =
                static_cast<const uint8_t*>(picture->pixels) + int(y / scale) * picture->pitch + int(x / scale) * 4;
            auto* dst = static_cast<uint8_t*>(sheet->pixels) + (oy + y) * sheet->pitch + (ox + x) * 4;
            // Straight alpha blend in ints: alpha 0 keeps the background, 255 replaces it. The
            // sheet's own alpha byte is left at the 255 main wrote.
            for (int k = 0; k < 3; ++k) dst[k] = uint8_t(dst[k] + (src[k] - dst[k]) * src[3] / 255);
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png\n", argv[0]);
        return 2;
    }
    std::vector<engine::Texture> pictures = Pictures();
    // Rounds up so that a part-filled last row still gets its height: 41 pictures give 50 / 10 = 5
    // rows.
    int rows = int(pictures.size() + kColumns - 1) / kColumns;
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, kColumns * kCell, rows * kCell, 32, SDL_PIXELFORMAT_RGBA32);
    if (!sheet) return 1;
    for (int y = 0; y < sheet->h; ++y)
        for (int x = 0; x < sheet->w; ++x) {
            auto* p = static_cast<uint8_t*>(sheet->pixels) + y * sheet->pitch + x * 4;
            // Cells alternate in shade so that white and light pictures stand out.
            uint8_t shade = ((x / kCell + y / kCell) % 2) ? 0xB8 : 0xD8;
            p[0] = p[1] = shade, p[2] = uint8_t(shade + 0x10), p[3] = 255;
        }
    // The index advances even for a null texture, so its cell stays plain background and later
    // pictures keep their places.
    for (size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i]) Place(sheet, pictures[i].Data()->pixels, int(i % kColumns) * kCell, int(i / kColumns) * kCell);
    bool ok = IMG_SavePNG(sheet, argv[1]) == 0;
    SDL_FreeSurface(sheet);
    if (!ok) {
        std::fprintf(stderr, "could not write %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    std::printf("wrote %s (%zu pictures)\n", argv[1], pictures.size());
    return 0;
}
