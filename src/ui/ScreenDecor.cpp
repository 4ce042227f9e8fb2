/*
 * Draws the menus' art from code, as white shape textures and as figures put together from tinted
 * boxes. Paint computes a texture the first time its name is asked for and takes it from the main
 * texture cache afterwards; Round and Disc put these textures on images. Hero and Lock stack Piece
 * calls inside one box, so scaling that box scales the whole drawing, and pieces added later cover
 * earlier ones.
 */
#include "ui/ScreenDecor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/TextureCache.h"
#include "ui/HillsBand.h"
#include "ui/UiKit.h"

namespace ui {

namespace decor {
namespace {
constexpr int kRoundSide = 128;
constexpr float kCornerTexels = 40;
constexpr int kDiscSide = 128;

// A white shape with a one-texel soft edge: `inside` is the signed distance (texels, >0 inside).
template <class Distance>
engine::Texture Paint(const char* name, int side, Distance inside) {
    engine::TextureCache& cache = engine::TextureCache::Main();
    // The name alone is the key: another side or shape under a name already in the cache would get
    // the old picture back.
    if (cache.Contains(name)) return cache.Get(name);
    // Everything starts at 255 and only alpha is written below, so the shape stays white and takes
    // on the image's colour.
    std::vector<uint8_t> rgba(static_cast<size_t>(side) * side * 4, 255);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Sampling at x + 0.5, y + 0.5 hits the texel's centre. The other 0.5 centres the soft
            // edge on the outline: distance 0 gives alpha 0.5, -0.5 or less gives 0, and 0.5 or
            // more gives 1.
            const float a = std::clamp(inside(x + 0.5f, y + 0.5f) + 0.5f, 0.f, 1.f);
            rgba[(static_cast<size_t>(y) * side + x) * 4 + 3] = static_cast<uint8_t>(a * 255);
        }
    return cache.Register(name, side, side, rgba);
}

engine::Texture RoundedTexture() {
    return Paint("ui_rounded", kRoundSide, [](float x, float y) {
        const float r = kCornerTexels, half = kRoundSide / 2.f;
        // How far the point lies beyond an inner square reaching 64 - 40 = 24 from the centre.
        // Mid-edge at (0.5, 64) this is 39.5 and 0, so the distance is 0.5 and opaque; at the
        // corner (0.5, 0.5) it is 39.5 twice, giving about -15.9 and transparent.
        const float qx = std::max(std::abs(x - half) - (half - r), 0.f),
                    qy = std::max(std::abs(y - half) - (half - r), 0.f);
        return r - std::hypot(qx, qy);
    });
}

engine::Texture DiscTexture() {
    return Paint("ui_disc", kDiscSide, [](float x, float y) {
        const float half = kDiscSide / 2.f;
        // The extra 1 makes the radius 63 of 64, leaving room for the soft edge inside the
        // picture.
        return half - 1 - std::hypot(x - half, y - half);
    });
}

engine::Image* Piece(engine::GameObject& parent, const char* name, Vec2 anchor, Vec2 position, Vec2 size, Color color,
                     float degrees = 0) {
    engine::GameObject* object = Box(parent, name, anchor, position, size);
    object->transform().localRotation = degrees;
    return Fill(*object, color, false);
}
}  // namespace

void Round(engine::Image& image) {
    image.sprite = RoundedTexture();
    image.sliced = true;
    // Borders as wide as the corner radius keep the whole curve in the corner pieces, so
    // stretching the middle does not distort it.
    image.sliceBorders = {kCornerTexels, kCornerTexels, kCornerTexels, kCornerTexels};
}

void Disc(engine::Image& image) { image.sprite = DiscTexture(); }

void Hills(engine::GameObject& parent) { Layer(parent, "Hills")->AddComponent<HillsBand>()->raycastTarget = false; }

engine::GameObject* Hero(engine::GameObject& parent, Vec2 anchor, Vec2 position, float scale) {
    engine::GameObject* hero = Box(parent, "Hero", anchor, position, {200, 200});
    hero->transform().localScale = {scale, scale};
    const Color ink = palette::kInk;
    Piece(*hero, "Body", kMiddle, {0, 0}, {14, 110}, ink);
    Piece(*hero, "LegL", kMiddle, {-22, -88}, {14, 80}, ink, -25);
    Piece(*hero, "LegR", kMiddle, {22, -88}, {14, 80}, ink, 25);
    Piece(*hero, "ArmL", kMiddle, {-34, 10}, {14, 76}, ink, -50);
    // Centred higher than the left arm (52 against 10) and turned further, which makes it the
    // raised, waving one.
    Piece(*hero, "ArmR", kMiddle, {36, 52}, {14, 76}, ink, -140);
    engine::Image* head = Piece(*hero, "Head", kMiddle, {0, 95}, {90, 90}, ink);
    Disc(*head);
    // A 72 disc over the 90 head leaves an ink outline (90 - 72) / 2 = 9 units wide.
    Disc(*Piece(*hero, "Face", kMiddle, {0, 95}, {72, 72}, palette::kCard));
    Disc(*Piece(*hero, "EyeL", kMiddle, {-14, 100}, {14, 14}, ink));
    Disc(*Piece(*hero, "EyeR", kMiddle, {14, 100}, {14, 14}, ink));
    return hero;
}

void Lock(engine::GameObject& parent, Vec2 anchor, Vec2 position, float scale, Color color) {
    engine::GameObject* lock = Box(parent, "Padlock", anchor, position, {100, 110});
    lock->transform().localScale = {scale, scale};
    Piece(*lock, "ShackleL", kMiddle, {-24, 22}, {14, 60}, color);
    Piece(*lock, "ShackleR", kMiddle, {24, 22}, {14, 60}, color);
    Round(*Piece(*lock, "ShackleTop", kMiddle, {0, 48}, {62, 18}, color));
    // The body reaches up to y = -22 + 35 = 13 while the shackle's sides run down to 22 - 30 = -8,
    // so they overlap and no gap shows.
    Piece(*lock, "Body", kMiddle, {0, -22}, {96, 70}, color);
}

}  // namespace decor

}  // namespace ui
