// Writes a contact sheet of the drawn-shape looks: each fill material as an irregular shape
// with its outline, tiled one tile per world unit as in play, then the stroke and warning lines.
//
//   render_materials OUT.png [PIXELS_PER_UNIT]
//
// 80 pixels a unit is the 540x960 window, 160 (the default) a 1080x1920 phone. No window needed.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "drawing/DrawMaterials.h"
#include "drawing/LineStyles.h"

using namespace drawing;

namespace {

using engine::Color;
using engine::Vec2;

// Five columns make the sheet 13 units wide. DrawLineSamples places its samples at fixed x
// positions up to 12.6, so a narrower cell or fewer columns would cut them off.
constexpr float kCell = 2.6f;        // world units a material's cell
constexpr float kLinesStrip = 1.7f;  // world units for the line samples
constexpr int kColumns = 5;
constexpr Color kBackground = Color::Hex(0xEEF3F6);
constexpr Color kLabel = Color::Hex(0x56606C);

// A float RGB canvas in world units: x right, y down (the sheet is a flat picture).
struct Image {
    // Keep this order of members: they are initialised as declared, and pixels takes its size from
    // width and height.
    int width, height;
    float scale;  // pixels a world unit
    std::vector<Color> pixels;

    Image(float widthUnits, float heightUnits, float ppu)
        : width(int(widthUnits * ppu)),
          height(int(heightUnits * ppu)),
          scale(ppu),
          pixels(size_t(width) * height, kBackground) {}

    // Pixels outside the image are ignored, so callers may draw past its edges. Coverage above 1
    // counts as 1 and is multiplied by the colour's alpha: coverage 0.5 with alpha 0.5 moves the
    // pixel a quarter of the way to c. The canvas itself stays opaque.
    void Blend(int x, int y, Color c, float coverage) {
        if (x < 0 || y < 0 || x >= width || y >= height || coverage <= 0) return;
        float a = std::min(coverage, 1.f) * c.a;
        Color& p = pixels[size_t(y) * width + x];
        p = {p.r + (c.r - p.r) * a, p.g + (c.g - p.g) * a, p.b + (c.b - p.b) * a, 1};
    }
};

// A square texture, row by row, 4 bytes a texel. Sample does no bounds check on rgba, so it must
// hold size * size * 4 bytes.
struct Tile {
    int size;
    std::vector<uint8_t> rgba;

    // Bilinear with wrap-around, at tile coordinates (one tile = 1).
    Color Sample(float u, float v) const {
        // The half-texel shift puts texel centres on whole numbers. With size 4, u = 0 gives x =
        // -0.5, so x0 = -1 and fx = 0.5: an even mix of the last and first columns, which hides
        // the seam between tiles.
        float x = u * size - 0.5f, y = v * size - 0.5f;
        int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        float fx = x - x0, fy = y - y0;
        Color out{0, 0, 0, 1};
        for (int k = 0; k < 4; ++k) {
            // The low bit of k picks the column and the high bit the row of the four neighbours.
            // The remainder of a negative number is negative in C++, hence the second step: for
            // size 4, -1 gives -1, then 3.
            int tx = ((x0 + (k & 1)) % size + size) % size, ty = ((y0 + (k >> 1)) % size + size) % size;
            float w = ((k & 1) ? fx : 1 - fx) * ((k >> 1) ? fy : 1 - fy);
            const uint8_t* t = &rgba[(size_t(ty) * size + tx) * 4];
            // The four weights add up to 1, so no division is needed. The texel's alpha is not
            // read and the result stays opaque.
            out.r += w * t[0] / 255.f, out.g += w * t[1] / 255.f, out.b += w * t[2] / 255.f;
        }
        return out;
    }
};

// Projects p onto the segment and clamps to its ends, which is what gives Line its round caps and
// joins. The place along it, 0 at a and 1 at b, goes to *along. When a and b coincide, the tiny
// floor on the divisor avoids 0 / 0 and the result is the distance to a.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b, float* along) {
    Vec2 ab = b - a;
    float t = std::clamp(Vec2::Dot(p - a, ab) / std::max(ab.SqrLength(), 1e-12f), 0.f, 1.f);
    *along = t;
    return Vec2::Distance(p, a + ab * t);
}

// Even-odd rule: counts the edges crossed by a ray from p towards larger x. The polygon closes
// itself, because j starts at the last point.
bool Inside(Vec2 p, const std::vector<Vec2>& polygon) {
    bool in = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2 &a = polygon[i], &b = polygon[j];
        // Comparing both ends with the same strict test counts a vertex shared by two edges once
        // when the ray passes through it, and skips level edges, so the division is never by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// Pixel ranges with both ends included, so loops over them use <=.
struct Bounds {
    int x0, y0, x1, y1;
};

// Widens the points' box by pad world units and clips it to the image. It only limits which pixels
// are visited; the callers' own tests decide what gets painted.
Bounds PixelBounds(const Image& image, const std::vector<Vec2>& points, float pad) {
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (Vec2 p : points)
        minX = std::min(minX, p.x), minY = std::min(minY, p.y), maxX = std::max(maxX, p.x), maxY = std::max(maxY, p.y);
    return {std::max(0, int((minX - pad) * image.scale)), std::max(0, int((minY - pad) * image.scale)),
            std::min(image.width - 1, int((maxX + pad) * image.scale) + 1),
            std::min(image.height - 1, int((maxY + pad) * image.scale) + 1)};
}

// The fill as the game draws it: texel = world position, one tile a unit. The sheet's y runs
// down, as the tile's rows do, so the pattern shows upright.
void Fill(Image& image, const std::vector<Vec2>& polygon, const Tile& tile) {
    // No padding and full coverage: the fill has a hard edge, decided at each pixel's centre. The
    // outline drawn after it covers the steps.
    Bounds b = PixelBounds(image, polygon, 0);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x) {
            Vec2 p{(x + 0.5f) / image.scale, (y + 0.5f) / image.scale};
            if (Inside(p, polygon)) image.Blend(x, y, tile.Sample(p.x, p.y), 1);
        }
}

// A line renderer's look: round joins and caps, colour from start to end along its length.
void Line(Image& image, const std::vector<Vec2>& points, bool closed, const LineStyle& style) {
    // lengthAt[i] is the distance from the start of the line to the start of segment i, with the
    // total as the last entry. Line needs at least one point, as an open line has size() - 1
    // segments; a closed one has an extra segment back to the first point.
    std::vector<float> lengthAt{0};
    size_t segments = closed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < segments; ++i)
        lengthAt.push_back(lengthAt.back() + Vec2::Distance(points[i], points[(i + 1) % points.size()]));
    float total = std::max(lengthAt.back(), 1e-6f);
    // The edge lies outside the stroke's width: width 0.2 with edgeWidth 0.05 reaches 0.15 from
    // the centre line.
    float half = style.width / 2, rim = half + style.edgeWidth;
    // The extra 0.05 makes room for the soft border, which reaches half a pixel beyond the rim:
    // 0.025 units at the smallest allowed scale of 20.
    Bounds b = PixelBounds(image, points, rim + 0.05f);
    float pixel = 1 / image.scale;
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x) {
            Vec2 p{(x + 0.5f) / image.scale, (y + 0.5f) / image.scale};
            float best = 1e9f, along = 0;
            // Finds the nearest segment first and blends afterwards, once per pixel. Painting
            // segment by segment would darken a translucent line wherever its joins overlap.
            for (size_t i = 0; i < segments; ++i) {
                float t;
                float d = SegmentDistance(p, points[i], points[(i + 1) % points.size()], &t);
                if (d < best) best = d, along = (lengthAt[i] + t * (lengthAt[i + 1] - lengthAt[i])) / total;
            }
            // Coverage falls from 1 to 0 across one pixel centred on the border, being 0.5 exactly
            // on it. The edge colour is laid under the whole line, so the body must be blended
            // after it, and a translucent body lets it show through.
            if (style.edgeWidth > 0) image.Blend(x, y, style.edgeColor, (rim - best) / pixel + 0.5f);
            Color c{style.startColor.r + (style.endColor.r - style.startColor.r) * along,
                    style.startColor.g + (style.endColor.g - style.startColor.g) * along,
                    style.startColor.b + (style.endColor.b - style.startColor.b) * along,
                    style.startColor.a + (style.endColor.a - style.startColor.a) * along};
            image.Blend(x, y, c, (half - best) / pixel + 0.5f);
        }
}

// An irregular rounded blob, different for each seed, like a shape a player would draw.
std::vector<Vec2> Blob(Vec2 centre, float radius, int seed) {
    // The three waves change the radius by at most 0.16 + 0.09 + 0.05 = 0.30 of itself, so it
    // stays positive and the outline can't cross itself. Whole-number multiples of a make the ends
    // meet smoothly. The first point is not repeated at the end, so Line must be told the shape is
    // closed.
    std::vector<Vec2> points;
    for (int i = 0; i < 90; ++i) {
        float a = i * 2 * 3.14159265f / 90;
        float r = radius * (1 + 0.16f * std::sin(2 * a + seed * 1.7f) + 0.09f * std::sin(3 * a + seed * 0.9f) +
                            0.05f * std::sin(5 * a + seed * 2.3f));
        points.push_back(centre + Vec2{std::cos(a), std::sin(a)} * r);
    }
    return points;
}

// Bumps are half waves on alternating sides of the straight line. The sine is zero at both ends
// for a whole number of bumps, so the curve starts at from and finishes at to. With 3 bumps, the
// first peak is at t = 1/6. The two points must differ to give a direction.
std::vector<Vec2> Wavy(Vec2 from, Vec2 to, float amplitude, int bumps) {
    std::vector<Vec2> points;
    Vec2 normal = Vec2{-(to - from).y, (to - from).x}.Normalized();
    for (int i = 0; i <= 60; ++i) {
        float t = i / 60.f;
        points.push_back(Vec2::Lerp(from, to, t) + normal * (amplitude * std::sin(t * bumps * 3.14159265f)));
    }
    return points;
}

void Label(Image& image, TTF_Font* font, const std::string& text, Vec2 topLeft) {
    // Labels are optional: without a font, or when rendering fails, the sheet is simply drawn
    // without the text.
    if (!font) return;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    if (!rendered) return;
    // Converting fixes the byte order, so that p[3] below is the alpha. That alpha serves as
    // coverage for kLabel, so the white the text is rendered in never shows.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return;
    // Only the position is in world units. The text is copied pixel for pixel, its size having
    // been set when the font was opened.
    int ox = int(topLeft.x * image.scale), oy = int(topLeft.y * image.scale);
    for (int y = 0; y < rgba->h; ++y)
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
            image.Blend(ox + x, oy + y, kLabel, p[3] / 255.f);
        }
    SDL_FreeSurface(rgba);
}

bool Save(const Image& image, const char* path) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Color& c = image.pixels[size_t(y) * image.width + x];
            uint8_t* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
            // Clamps before scaling, so that a value outside 0..1 can't wrap round in the byte,
            // and rounds to nearest: 0.5 becomes 128.
            p[0] = uint8_t(std::lround(std::clamp(c.r, 0.f, 1.f) * 255));
            p[1] = uint8_t(std::lround(std::clamp(c.g, 0.f, 1.f) * 255));
            p[2] = uint8_t(std::lround(std::clamp(c.b, 0.f, 1.f) * 255));
            p[3] = 255;
        }
    bool ok = IMG_SavePNG(surface, path) == 0;
    SDL_FreeSurface(surface);
    return ok;
}

void DrawLineSamples(Image& image, float top, TTF_Font* font) {
    // A stroke being drawn, in one material's colours, and another closing well.
    Line(image, Wavy({0.5f, top + 0.9f}, {3.2f, top + 0.6f}, 0.3f, 3), false, LineStyles::Stroke(3));
    Label(image, font, "stroke (Candy)", {0.5f, top + 1.3f});
    Line(image, Wavy({3.8f, top + 0.5f}, {6.2f, top + 1.0f}, 0.25f, 2), false, LineStyles::Stroke(6));
    Label(image, font, "stroke (Waves)", {3.8f, top + 1.3f});
    // A refused stroke that crossed itself, with the warning from its start to its end.
    std::vector<Vec2> crossed;
    for (int i = 0; i <= 60; ++i) {
        float a = i / 60.f * 2.4f * 3.14159265f;
        crossed.push_back(Vec2{8.0f + 0.55f * std::cos(a) + i * 0.02f, top + 0.75f + 0.45f * std::sin(a)});
    }
    Line(image, crossed, false, LineStyles::RedStroke());
    Line(image, {crossed.front(), crossed.back()}, false, LineStyles::Warning());
    Label(image, font, "refused stroke + warning", {7.3f, top + 1.3f});
    // A stroke stuck on a platform: the warning runs from the stuck point to the finger.
    Line(image, {{10.2f, top + 0.3f}, {12.6f, top + 0.3f}}, false, {0.18f, Color::Hex(0x7E8794), Color::Hex(0x7E8794)});
    // One bump gives a single bow that ends at its second point, just below the platform, where
    // the warning then starts.
    std::vector<Vec2> stuck = Wavy({10.4f, top + 1.1f}, {11.2f, top + 0.5f}, 0.1f, 1);
    Line(image, stuck, false, LineStyles::Stroke(0));
    Line(image, {stuck.back(), {12.3f, top + 0.95f}}, false, LineStyles::Warning());
    Label(image, font, "warning to the finger", {10.2f, top + 1.3f});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUT.png [PIXELS_PER_UNIT]\n", argv[0]);
        return 2;
    }
    float ppu = argc > 2 ? std::strtof(argv[2], nullptr) : 160;
    // Text that is not a number reads as 0 and is refused here. Testing for the good range and
    // negating it also refuses NaN, which would pass a plain test for too small or too large.
    if (!(ppu >= 20 && ppu <= 400)) {
        std::fprintf(stderr, "pixels per unit must be 20..400\n");
        return 2;
    }
    int rows = (DrawMaterials::kCount + kColumns - 1) / kColumns;
    Image image(kColumns * kCell, rows * kCell + kLinesStrip, ppu);

    TTF_Font* font = nullptr;
    // The font size follows the scale so that labels keep their proportion to the shapes: 22 at
    // 160 pixels a unit, 11 at 80.
    if (TTF_Init() == 0) font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", int(ppu * 0.14f));

    for (int i = 0; i < DrawMaterials::kCount; ++i) {
        Tile tile{DrawMaterials::kTileSize, DrawMaterials::Pixels(i)};
        // Cells fill row by row: material 7 is in column 2 of row 1, at (5.2, 2.6). Fill samples
        // by sheet position, so the pattern runs on from cell to cell instead of restarting at
        // each origin.
        Vec2 origin{(i % kColumns) * kCell, (i / kColumns) * kCell};
        // Raised by 0.12 to leave room for the label. The blob reaches at most 0.85 * 1.3 = 1.105
        // from its centre at 1.18, so its fill ends by 2.285, above the label at 2.3.
        std::vector<Vec2> blob = Blob(origin + Vec2{kCell / 2, kCell / 2 - 0.12f}, 0.85f, i);
        // The order matters: the outline goes over the fill's rough edge, and the label over both.
        Fill(image, blob, tile);
        Line(image, blob, true, LineStyles::Stroke(i));
        Label(image, font, std::to_string(i) + ": " + DrawMaterials::TextureName(i),
              origin + Vec2{0.12f, kCell - 0.3f});
    }
    DrawLineSamples(image, rows * kCell, font);

    if (font) TTF_CloseFont(font);
    if (!Save(image, argv[1])) {
        std::fprintf(stderr, "could not write %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    std::printf("wrote %s (%dx%d)\n", argv[1], image.width, image.height);
    return 0;
}
