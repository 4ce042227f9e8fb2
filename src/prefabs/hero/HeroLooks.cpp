/*
 * Draws every picture the hero is made of from simple shapes: torsos, capes, hats, the head, eyes,
 * mouths, one limb piece and the stain. Each picture function checks its index or expression,
 * picks a painter and passes it to Cached, which paints on the first request and afterwards
 * returns the texture stored under that name. The result pairs the texture with the rectangle it
 * covers in the space of its body part. Bodies and hats sit in tables whose positions are the
 * indices callers use, so reordering entries changes what existing heroes wear. Within a painter,
 * later shapes cover earlier ones, so the order of the calls matters.
 */
#include "prefabs/hero/HeroLooks.h"

#include <functional>
#include <string>

#include "engine/platform/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/render/paint/Painting.h"
#include "prefabs/hero/FigureSize.h"

namespace prefabs {

namespace hero {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;
using namespace engine::paint;  // the shape kit
using Painter = std::function<void(Painting&)>;
namespace fig = figure;

// At this density the torso's 0.4 x 0.62 area takes about 80 x 124 pixels.
constexpr float kPixelsPerUnit = 200;  // twice a 1080x1920 phone's, so sprites only shrink

// --- Palette ---------------------------------------------------------------------------------

constexpr Color kInk = Color::Hex(0x2B2B2B);
// A little lighter than kInk, so black clothes still stand apart from ink limbs and ink buttons.
constexpr Color kBlack = Color::Hex(0x3A3A46);
constexpr Color kWhite = Color::Hex(0xF8F6EF);
constexpr Color kRed = Color::Hex(0xE5484D);
constexpr Color kBlue = Color::Hex(0x3D8BFD);
constexpr Color kNavy = Color::Hex(0x2F4A8A);
constexpr Color kGreen = Color::Hex(0x3DBE6A);
constexpr Color kYellow = Color::Hex(0xFFCF3F);
constexpr Color kPurple = Color::Hex(0x8E5CF7);
constexpr Color kOrange = Color::Hex(0xFF8C1A);
constexpr Color kSteel = Color::Hex(0xB4BEC8);
constexpr Color kBrown = Color::Hex(0x9A6330);
constexpr Color kTan = Color::Hex(0xD9B98A);
constexpr Color kGold = Color::Hex(0xF2B632);
constexpr Color kPink = Color::Hex(0xF48FB1);
constexpr Color kCream = Color::Hex(0xF3E9D2);
constexpr Color kTeal = Color::Hex(0x2EB5A5);
constexpr Color kBlood = Color::Hex(0xC81E2A);

// Taking the rim from the fill gives each colour an outline of its own hue, with no second palette
// to keep in step.
Color Rim(Color fill) { return Shade(fill, 0.6f); }

// Paints on first use; later calls hand out the cached texture.
Picture Cached(const std::string& name, Rect area, const Painter& paint, float ppu = kPixelsPerUnit) {
    // The name is the only key. Two pictures sharing a name would show the same texture, and a
    // different area or density under a known name paints nothing new. The area is not read back
    // from the cache, so a name must come with the same area each time.
    engine::TextureCache& cache = engine::TextureCache::Main();
    if (cache.Contains(name)) return {cache.Get(name), area};
    Painting painting(area, ppu);
    paint(painting);
    return {painting.Bake(name, cache), area};
}

// A shape with the outline every picture of the hero has.
void Outline(Painting& s, const Shape& shape, Color fill) { s.Outlined(shape, fill, Rim(fill), fig::kRim); }

// --- Bodies, in the spine's space -----------------------------------------------------------

const Rect kTorsoArea{-0.2f, -0.2f, 0.4f, 0.62f};
// Reaches further to the left than the torso's area, because the cape trails behind a hero who
// faces right.
const Rect kCapeArea{-0.42f, -0.3f, 0.56f, 0.68f};

// Box takes a centre and half sizes, so the shirt runs from -0.025 to 0.305 in height. The collars
// below start at 0.305 to meet its top edge; move them along if this changes.
Shape Tee() { return Box({0, 0.14f}, {0.1f, 0.165f}, 0.05f); }
// The same top as Tee, 0.14 + 0.165 = 0.09 + 0.215 = 0.305, with the hem 0.1 lower.
Shape Coat() { return Box({0, 0.09f}, {0.105f, 0.215f}, 0.05f); }
// Growing the polygon by 0.02 rounds its corners and widens it, so the hem ends at -0.15, still
// inside the torso's area.
Shape Dress() { return Grow(Polygon({{-0.07f, 0.29f}, {0.07f, 0.29f}, {0.15f, -0.13f}, {-0.15f, -0.13f}}), 0.02f); }
// Bands across `within`, each of half height `half`, at the given heights.
Shape Bands(const Shape& within, std::initializer_list<float> heights, float half) {
    // A union needs a first shape to start from, so the first height is used here and again in the
    // loop, where it changes nothing. The list must not be empty. Each band is 0.2 to either side,
    // wider than the garments, and the last step trims it to their outline.
    Shape bands = Box({0, *heights.begin()}, {0.2f, half});
    for (float y : heights) bands = bands | Box({0, y}, {0.2f, half});
    return bands & within;
}
void Belt(Painting& s, Color belt, Color buckle) {
    // Cut to the shape of Tee, so it suits only bodies whose torso is drawn with Tee. It covers
    // heights -0.004 to 0.044.
    s.Fill(Box({0, 0.02f}, {0.1f, 0.024f}) & Tee(), belt);
    // Off centre toward the side the hero faces, which turns the flat front slightly that way.
    s.Fill(Box({0.02f, 0.02f}, {0.026f, 0.026f}, 0.006f), buckle);
}
// One column of buttons at a single x; a double row takes two calls, as for the chef.
void Buttons(Painting& s, float x, std::initializer_list<float> heights, Color color) {
    for (float y : heights) s.Fill(Disc({x, y}, 0.014f), color);
}

// The first two limb colours are for the arm and the last two for the leg, upper part first: white
// tee and jeans is white, ink, blue, blue, which gives short sleeves over bare forearms and long
// trousers.
struct BodyLook {
    LimbColors limbs;
    Painter torso;
    Painter cape{};  // none for most bodies
};

// Built on the first call and kept for good. The index is not checked here, so callers go through
// KnownBody first. Entries are matched by position alone: one more than kBodyCount does not
// compile, while one too few would leave a look whose torso painter is empty and throws when
// called.
const BodyLook& Body(int body) {
    static const BodyLook kBodies[kBodyCount] = {
        // 0 the plain stick figure
        {{kInk, kInk, kInk, kInk},
         [](Painting& s) {
             // Half the limb width as the radius makes the spine as thick as the limbs.
             Outline(s, Bar({0, 0}, {0, fig::kSpine}, fig::kLimbWidth / 2), kInk);
         }},
        // 1 red tee
        {{kRed, kInk, kInk, kInk}, [](Painting& s) { Outline(s, Tee(), kRed); }},
        // 2 white tee and jeans
        {{kWhite, kInk, kBlue, kBlue}, [](Painting& s) { Outline(s, Tee(), kWhite); }},
        // 3 green hoodie
        {{kGreen, kGreen, kInk, kInk},
         [](Painting& s) {
             Outline(s, Tee(), kGreen);
             // The pocket first, then the two cords hanging from the hood.
             s.Fill(Box({0.01f, 0.05f}, {0.065f, 0.035f}, 0.02f), Shade(kGreen, 0.25f));
             for (float x : {-0.025f, 0.035f}) s.Fill(Bar({x, 0.27f}, {x, 0.19f}, 0.008f), kWhite);
         }},
        // 4 yellow raincoat
        {{kYellow, kYellow, kInk, kInk},
         [](Painting& s) {
             Outline(s, Coat(), kYellow);
             // The zip line stops at -0.11, just above the hem at -0.125.
             s.Fill(Bar({0.0f, 0.29f}, {0.0f, -0.11f}, 0.006f), Rim(kYellow));
             Buttons(s, 0.035f, {0.22f, 0.12f, 0.02f}, kInk);
         }},
        // 5 purple dress
        {{kInk, kInk, kInk, kInk},
         [](Painting& s) {
             Outline(s, Dress(), kPurple);
             // The sash is wider than the dress at any height and is trimmed to it, so it follows
             // the slanted sides.
             s.Fill(Box({0, 0.13f}, {0.2f, 0.02f}) & Dress(), Color::Hex(0xC9B3FF));
         }},
        // 6 orange jumpsuit
        {{kOrange, kOrange, kOrange, kOrange},
         [](Painting& s) {
             Outline(s, Box({0, 0.12f}, {0.1f, 0.185f}, 0.05f), kOrange);
             s.Fill(Bar({0.02f, 0.29f}, {0.02f, 0.0f}, 0.007f), Rim(kOrange));
         }},
        // 7 sailor stripes
        {{kWhite, kInk, kNavy, kNavy},
         [](Painting& s) {
             Outline(s, Tee(), kWhite);
             s.Fill(Bands(Tee(), {0.2f, 0.12f, 0.04f}, 0.018f), kNavy);
             // Painted after the stripes, and its tip at 0.22 ends just above the highest of them,
             // which reaches 0.218.
             s.Fill(Polygon({{-0.07f, 0.305f}, {0.07f, 0.305f}, {0, 0.22f}}), kNavy);
         }},
        // 8 superhero, with a cape
        {{kBlue, kBlue, kBlue, kRed},
         [](Painting& s) {
             Outline(s, Tee(), kBlue);
             // A rim of 0.008, half the usual width, so that it does not swallow the small badge.
             s.Outlined(Disc({0.01f, 0.18f}, 0.06f), kYellow, Rim(kYellow), 0.008f);
             s.Fill(Star({0.01f, 0.178f}, 0.045f, 0.02f), kRed);
             s.Fill(Box({0, 0.02f}, {0.1f, 0.02f}) & Tee(), kYellow);
         },
         [](Painting& s) {
             // Hangs from the neck at 0.3 and sweeps to the left, behind the hero. The grown shape
             // and its rim have to stay inside kCapeArea.
             Shape cape = Grow(Polygon({{-0.05f, 0.3f}, {0.04f, 0.3f}, {-0.14f, -0.2f}, {-0.36f, -0.14f}}), 0.02f);
             Outline(s, cape, kRed);
             s.Fill(Bar({-0.03f, 0.26f}, {-0.2f, -0.12f}, 0.008f), Rim(kRed));
         }},
        // 9 ninja
        {{kBlack, kBlack, kBlack, kBlack},
         [](Painting& s) {
             Outline(s, Tee(), kBlack);
             s.Fill(Box({0, 0.03f}, {0.1f, 0.024f}) & Tee(), kRed);
             s.Fill(Polygon({{-0.05f, 0.305f}, {0.07f, 0.305f}, {0.0f, 0.2f}}), Shade(kBlack, 0.4f));
         }},
        // 10 doctor
        {{kWhite, kWhite, kTeal, kTeal},
         [](Painting& s) {
             Outline(s, Coat(), kWhite);
             s.Fill(Box({0.045f, 0.2f}, {0.03f, 0.01f}) | Box({0.045f, 0.2f}, {0.01f, 0.03f}), kRed);
             s.Fill(Polygon({{-0.06f, 0.305f}, {0.06f, 0.305f}, {0, 0.2f}}), kTeal);
             s.Fill(Bar({-0.045f, 0.13f}, {-0.045f, 0.06f}, 0.008f), kBlue);
         }},
        // 11 tuxedo
        {{kBlack, kBlack, kBlack, kBlack},
         [](Painting& s) {
             Outline(s, Tee(), kBlack);
             s.Fill(Polygon({{-0.05f, 0.305f}, {0.05f, 0.305f}, {0, 0.1f}}), kWhite);
             // Two triangles whose points meet at (0, 0.275), with a disc over the joint as the
             // knot.
             s.Fill(Polygon({{-0.05f, 0.3f}, {0, 0.275f}, {-0.05f, 0.25f}}) |
                        Polygon({{0.05f, 0.3f}, {0, 0.275f}, {0.05f, 0.25f}}) | Disc({0, 0.275f}, 0.014f),
                    kRed);
             Buttons(s, 0, {0.19f, 0.14f}, kInk);
         }},
        // 12 pirate
        {{kWhite, kInk, kBrown, kInk},
         [](Painting& s) {
             Outline(s, Tee(), kWhite);
             s.Fill(Bands(Tee(), {0.27f, 0.2f, 0.13f, 0.06f}, 0.017f), kRed);
             // Comes after the stripes so that it covers the lower edge of the last one, at 0.043,
             // with its own top at 0.044.
             Belt(s, kBrown, kGold);
         }},
        // 13 knight
        {{kSteel, kSteel, kSteel, kSteel},
         [](Painting& s) {
             Outline(s, Tee(), kSteel);
             // Narrower than the breastplate, 0.07 against 0.1, so steel shows on both sides of
             // the cloth.
             s.Fill(Box({0.005f, 0.15f}, {0.07f, 0.14f}, 0.02f), kWhite);
             s.Fill(Box({0.005f, 0.17f}, {0.055f, 0.016f}) | Box({0.005f, 0.15f}, {0.016f, 0.12f}), kRed);
         }},
        // 14 astronaut
        {{kWhite, kWhite, kWhite, kSteel},
         [](Painting& s) {
             Outline(s, Box({0, 0.13f}, {0.11f, 0.18f}, 0.06f), kWhite);
             s.Outlined(Box({0.01f, 0.17f}, {0.055f, 0.04f}, 0.012f), kSteel, Rim(kSteel), 0.006f);
             s.Fill(Disc({-0.02f, 0.17f}, 0.014f), kRed);
             s.Fill(Disc({0.02f, 0.17f}, 0.014f), kBlue);
             // The second box repeats the suit's own shape to trim the belt, so a change to the
             // suit must be made in both places.
             s.Fill(Box({0, 0.02f}, {0.11f, 0.02f}) & Box({0, 0.13f}, {0.11f, 0.18f}, 0.06f), kSteel);
         }},
        // 15 chef
        {{kWhite, kWhite, kInk, kInk},
         [](Painting& s) {
             Outline(s, Coat(), kWhite);
             // The two columns, at -0.035 and 0.045, lie evenly about x = 0.005, slightly toward
             // the front.
             Buttons(s, -0.035f, {0.2f, 0.12f, 0.04f}, Rim(kWhite));
             Buttons(s, 0.045f, {0.2f, 0.12f, 0.04f}, Rim(kWhite));
             s.Fill(Polygon({{-0.06f, 0.305f}, {0.07f, 0.305f}, {0.02f, 0.24f}}), kRed);
         }},
        // 16 football kit, number 10
        {{kGreen, kInk, kWhite, kGreen},
         [](Painting& s) {
             Outline(s, Tee(), kGreen);
             s.Fill(Bar({-0.045f, 0.21f}, {-0.045f, 0.09f}, 0.014f), kWhite);
             // The zero is a large ellipse less a smaller one, which leaves a stroke of 0.016 all
             // round.
             s.Fill(Ellipse({0.03f, 0.15f}, {0.032f, 0.06f}) - Ellipse({0.03f, 0.15f}, {0.016f, 0.044f}), kWhite);
         }},
        // 17 island shirt
        {{kOrange, kInk, kTan, kInk},
         [](Painting& s) {
             Outline(s, Tee(), kOrange);
             for (Vec2 c : {Vec2{-0.05f, 0.24f}, Vec2{0.04f, 0.18f}, Vec2{-0.03f, 0.08f}, Vec2{0.06f, 0.03f}}) {
                 // Five petals 72 degrees apart, 0.02 from the flower's centre. The trim keeps
                 // them on the shirt wherever a flower is placed.
                 for (int k = 0; k < 5; ++k)
                     s.Fill(Disc(c + engine::Rotate({0, 0.02f}, 72.f * k), 0.015f) & Tee(), kPink);
                 s.Fill(Disc(c, 0.012f), kYellow);
             }
         }},
        // 18 skeleton
        {{kInk, kInk, kInk, kInk},
         [](Painting& s) {
             Outline(s, Tee(), kBlack);
             s.Fill(Bar({0, 0.27f}, {0, 0.01f}, 0.012f), kCream);
             // Each rib is the bottom of a circle centred 0.07 above y. For y = 0.23 the centre is
             // at 0.30, the lowest point at 0.22 and the ends near 0.254, so the ribs curve upward
             // at the sides.
             for (float y : {0.23f, 0.17f, 0.11f}) s.Fill(Arc({0, y + 0.07f}, 0.08f, 0.01f, 215, 325), kCream);
         }},
        // 19 all gold
        {{kGold, kGold, kGold, kGold},
         [](Painting& s) {
             Outline(s, Tee(), kGold);
             s.Fill(Star({0.01f, 0.16f}, 0.07f, 0.03f), Color::Hex(0xFFF1B0));
             s.Fill(Bar({-0.065f, 0.27f}, {-0.065f, 0.06f}, 0.01f), Color::Hex(0xFFE58A));
         }},
    };
    return kBodies[body];
}

// Accepts 0 to kBodyCount - 1 and logs anything else. It corrects nothing itself: each caller
// chooses its own fallback.
bool KnownBody(int body) {
    if (body >= 0 && body < kBodyCount) return true;
    engine::Log(engine::LogLevel::Error, "No hero body " + std::to_string(body));
    return false;
}

// --- Hats, in the head's space --------------------------------------------------------------

const Rect kHatArea{-0.36f, -0.06f, 0.72f, 0.76f};

// A disc set a little above the head's centre and cut flat at 0.11. Its top is at 0.325, over the
// head's 0.25, and at the cut it is about 0.243 wide to each side against the head's 0.224, so it
// covers the skull.
Shape Dome(float radius = 0.245f) { return Disc({0, 0.08f}, radius) & Above(0.11f); }

// Like the bodies, found by position and without a check of the index. Entry 0 only keeps the
// numbering right, as HatPicture answers for a bare head before it gets here.
const Painter& Hat(int hat) {
    static const Painter kHats[kHatCount] = {
        // 0 bare-headed
        [](Painting&) {},
        // 1 cap
        [](Painting& s) {
            // Peak and dome are joined before outlining, so one rim runs round both and no line is
            // drawn between them. Many of the hats below use the same trick.
            Outline(s, Ellipse({0.21f, 0.13f}, {0.14f, 0.035f}) | Dome(), kRed);
            s.Fill(Arc({0, 0.08f}, 0.245f, 0.008f, 30, 150) & Dome(), Rim(kRed));
            s.Fill(Disc({0, 0.33f}, 0.026f), Shade(kRed, 0.2f));
        },
        // 2 top hat
        [](Painting& s) {
            Outline(s, Box({0, 0.21f}, {0.23f, 0.03f}, 0.03f) | Box({0, 0.38f}, {0.15f, 0.17f}, 0.02f), kBlack);
            s.Fill(Box({0, 0.27f}, {0.15f, 0.035f}), kRed);
        },
        // 3 beanie with a bobble
        [](Painting& s) {
            Outline(s, Dome() | Disc({0, 0.36f}, 0.065f), kBlue);
            // The bobble was outlined blue as part of the whole hat; this covers its fill and
            // leaves the blue rim.
            s.Fill(Disc({0, 0.36f}, 0.065f), kWhite);
            s.Outlined(Box({0, 0.135f}, {0.25f, 0.045f}, 0.045f), Shade(kBlue, 0.2f), Rim(kBlue), fig::kRim);
        },
        // 4 crown
        [](Painting& s) {
            Shape crown = Polygon({{-0.17f, 0.17f},
                                   {0.17f, 0.17f},
                                   {0.19f, 0.43f},
                                   {0.09f, 0.3f},
                                   {0, 0.46f},
                                   {-0.09f, 0.3f},
                                   {-0.19f, 0.43f}});
            Outline(s, crown, kGold);
            // The balls sit 0.01 above the three points of the crown. They are outlined one by
            // one, after the crown, so each hides the point beneath it.
            for (Vec2 tip : {Vec2{-0.19f, 0.44f}, Vec2{0, 0.47f}, Vec2{0.19f, 0.44f}})
                s.Outlined(Disc(tip, 0.028f), kGold, Rim(kGold), fig::kRim);
            s.Fill(Disc({0, 0.23f}, 0.03f), kRed);
            s.Fill(Disc({-0.1f, 0.22f}, 0.022f), kBlue);
            s.Fill(Disc({0.1f, 0.22f}, 0.022f), kGreen);
        },
        // 5 party cone
        [](Painting& s) {
            Shape cone = Polygon({{-0.14f, 0.17f}, {0.14f, 0.2f}, {0.06f, 0.56f}});
            Outline(s, cone, kPink);
            // Each stripe is turned about its own centre to follow the slanted base of the cone,
            // and trimmed to the cone on the next fill.
            Shape stripes = Turned(Box({0, 0.26f}, {0.3f, 0.025f}), {0, 0.26f}, 8) |
                            Turned(Box({0, 0.38f}, {0.3f, 0.022f}), {0, 0.38f}, 8);
            s.Fill(stripes & cone, kYellow);
            s.Outlined(Disc({0.06f, 0.57f}, 0.045f), kYellow, Rim(kYellow), fig::kRim);
        },
        // 6 cowboy hat
        [](Painting& s) {
            // The ellipse taken out of the top makes the dent, which reaches down to 0.41 from a
            // crown 0.44 high.
            Shape crown = Box({0, 0.31f}, {0.15f, 0.13f}, 0.07f) - Ellipse({0, 0.46f}, {0.05f, 0.05f});
            Shape brim = (Ellipse({0, 0.2f}, {0.34f, 0.07f}) & Above(0.185f)) | Ellipse({0, 0.19f}, {0.24f, 0.03f});
            Outline(s, crown | brim, kBrown);
            s.Fill(Box({0, 0.225f}, {0.15f, 0.025f}) & crown, Shade(kBrown, 0.4f));
        },
        // 7 horned helmet
        [](Painting& s) {
            // The horns come before the dome so that it hides their bases. Multiplying x by side
            // mirrors one set of points for both.
            for (float side : {-1.f, 1.f}) {
                Shape horn = Polygon({{side * 0.16f, 0.16f},
                                      {side * 0.29f, 0.25f},
                                      {side * 0.34f, 0.44f},
                                      {side * 0.25f, 0.3f},
                                      {side * 0.15f, 0.26f}});
                Outline(s, horn, kCream);
            }
            Outline(s, Dome(), kSteel);
            // Trimmed to a slightly larger dome, so the band also covers part of the dome's rim at
            // the sides.
            s.Fill(Box({0, 0.145f}, {0.25f, 0.03f}) & Grow(Dome(), 0.01f), kGold);
            s.Fill(Bar({0, 0.17f}, {0, 0.32f}, 0.02f), Shade(kSteel, 0.2f));
        },
        // 8 chef's toque
        [](Painting& s) {
            Shape puffs = Disc({-0.1f, 0.4f}, 0.1f) | Disc({0.1f, 0.4f}, 0.1f) | Disc({0, 0.46f}, 0.12f);
            Outline(s, puffs | Box({0, 0.28f}, {0.15f, 0.1f}, 0.02f), kWhite);
            s.Fill(Box({0, 0.3f}, {0.15f, 0.006f}), Rim(kWhite));
        },
        // 9 wizard hat
        [](Painting& s) {
            Shape cone = Polygon({{-0.18f, 0.19f}, {0.18f, 0.19f}, {0.02f, 0.5f}, {-0.12f, 0.64f}, {-0.04f, 0.48f}});
            Outline(s, cone | Ellipse({0, 0.19f}, {0.27f, 0.045f}), kPurple);
            s.Fill(Star({0.02f, 0.32f}, 0.05f, 0.022f), kYellow);
            s.Fill(Star({-0.07f, 0.24f}, 0.03f, 0.013f), kYellow);
        },
        // 10 propeller cap
        [](Painting& s) {
            // Stalk and blades go first, and the dome then covers the stalk's foot: the stalk
            // starts at 0.3, below the dome's top at 0.325.
            s.Fill(Bar({0, 0.3f}, {0, 0.4f}, 0.012f), kInk);
            Outline(s, Ellipse({-0.09f, 0.42f}, {0.09f, 0.025f}) | Ellipse({0.09f, 0.42f}, {0.09f, 0.025f}), kYellow);
            Outline(s, Dome(), kRed);
            // The blue and green wedges lean away from the middle, which leaves a red panel
            // between them that widens toward the top. Trimming them to the dome keeps its rim
            // visible.
            s.Fill(Dome() & Polygon({{0, 0.08f}, {0.08f, 0.4f}, {0.3f, 0.4f}, {0.3f, 0.08f}}), kBlue);
            s.Fill(Dome() & Polygon({{0, 0.08f}, {-0.08f, 0.4f}, {-0.3f, 0.4f}, {-0.3f, 0.08f}}), kGreen);
            s.Outlined(Disc({0, 0.42f}, 0.02f), kRed, Rim(kRed), 0.008f);
        },
        // 11 graduation cap
        [](Painting& s) {
            Outline(s, Box({0, 0.24f}, {0.16f, 0.08f}, 0.02f), kBlack);
            // The board is painted over the cap, hiding the part of it above the board's lower
            // edges.
            Outline(s, Polygon({{-0.3f, 0.34f}, {0, 0.4f}, {0.3f, 0.34f}, {0, 0.28f}}), kBlack);
            s.Fill(Bar({0, 0.34f}, {0.22f, 0.32f}, 0.01f) | Bar({0.22f, 0.32f}, {0.23f, 0.18f}, 0.01f), kGold);
            s.Fill(Ellipse({0.23f, 0.17f}, {0.02f, 0.035f}), kGold);
        },
        // 12 bunny ears
        [](Painting& s) {
            for (float side : {-1.f, 1.f}) {
                Vec2 c{side * 0.1f, 0.43f};
                // The sign of side turns the ears as well as placing them, so the two are mirror
                // images. The pink inside turns about the same centre c and stays lined up.
                Outline(s, Turned(Ellipse(c, {0.065f, 0.19f}), c, -side * 12), kWhite);
                s.Fill(Turned(Ellipse(c + Vec2{0, 0.01f}, {0.03f, 0.14f}), c, -side * 12), kPink);
            }
            // Follows the edge of the head, radius 0.25, and is painted last to cover the feet of
            // the ears.
            s.Fill(Arc({0, 0}, 0.25f, 0.03f, 35, 145), Rim(kWhite));
        },
        // 13 holiday hat
        [](Painting& s) {
            Outline(s, Polygon({{-0.2f, 0.18f}, {0.22f, 0.18f}, {0.14f, 0.36f}, {0.3f, 0.27f}, {0.06f, 0.47f}}), kRed);
            s.Outlined(Box({0, 0.18f}, {0.26f, 0.05f}, 0.05f), kWhite, Rim(kWhite), fig::kRim);
            s.Outlined(Disc({0.3f, 0.26f}, 0.05f), kWhite, Rim(kWhite), fig::kRim);
        },
        // 14 pirate hat
        [](Painting& s) {
            Shape hat = Polygon({{-0.3f, 0.26f},
                                 {-0.15f, 0.18f},
                                 {0.15f, 0.18f},
                                 {0.3f, 0.26f},
                                 {0.2f, 0.36f},
                                 {0.08f, 0.42f},
                                 {-0.08f, 0.42f},
                                 {-0.2f, 0.36f}});
            Outline(s, Grow(hat, 0.012f), kBlack);
            // The hat grown by 0.012 less the hat shrunk by 0.008 leaves a gold border 0.02 wide
            // along the edge.
            s.Fill(Grow(hat, 0.012f) - Grow(hat, -0.008f), kGold);
            s.Fill(Disc({0, 0.32f}, 0.038f) | Box({0, 0.29f}, {0.022f, 0.018f}), kWhite);
            s.Fill(Bar({-0.05f, 0.24f}, {0.05f, 0.27f}, 0.009f) | Bar({-0.05f, 0.27f}, {0.05f, 0.24f}, 0.009f), kWhite);
        },
        // 15 hard hat
        [](Painting& s) {
            Outline(s, Dome() | Bar({-0.26f, 0.13f}, {0.3f, 0.13f}, 0.025f), kYellow);
            s.Fill(Box({0, 0.24f}, {0.035f, 0.09f}, 0.02f) & Dome(), Shade(kYellow, 0.15f));
        },
        // 16 flower
        [](Painting& s) {
            Vec2 c{0.1f, 0.26f};
            s.Fill(Turned(Ellipse(c + Vec2{-0.08f, -0.02f}, {0.06f, 0.025f}), c, 20), kGreen);
            // Each petal is outlined on its own, so the rims show between them, and the centre
            // painted next covers the middle where they meet.
            for (int k = 0; k < 5; ++k) Outline(s, Disc(c + engine::Rotate({0, 0.055f}, 72.f * k), 0.045f), kPink);
            s.Outlined(Disc(c, 0.035f), kYellow, Rim(kYellow), 0.008f);
        },
        // 17 halo
        [](Painting& s) {
            // The glow goes under the ring and is wider than it, 0.26 against 0.2, so it shows on
            // both sides.
            s.Fill(Ellipse({0, 0.42f}, {0.26f, 0.09f}), Color::Hex(0xFFF1B0, 0.35f));
            Shape ring = Ellipse({0, 0.42f}, {0.2f, 0.055f}) - Ellipse({0, 0.42f}, {0.14f, 0.028f});
            Outline(s, ring, kGold);
        },
        // 18 headband with tails
        [](Painting& s) {
            // The disc is slightly larger than the head, 0.262 against 0.25, so the band's ends
            // curve with the head and stand out just past it.
            Shape band = Box({0, 0.13f}, {0.3f, 0.045f}) & Disc({0, 0}, 0.262f);
            Shape tails = Bar({-0.23f, 0.13f}, {-0.33f, 0.04f}, 0.024f) | Bar({-0.23f, 0.13f}, {-0.34f, 0.16f}, 0.022f);
            Outline(s, band | tails, kRed);
        },
        // 19 antenna boppers
        [](Painting& s) {
            for (float side : {-1.f, 1.f}) {
                // The stalks are painted before the balls and the band, which cover their two
                // ends.
                s.Fill(Bar({side * 0.08f, 0.22f}, {side * 0.15f, 0.46f}, 0.013f), kInk);
                Outline(s, Disc({side * 0.15f, 0.48f}, 0.05f), kGreen);
            }
            Outline(s, Arc({0, 0}, 0.25f, 0.022f, 35, 145), kGreen);
        },
    };
    return kHats[hat];
}

}  // namespace

// An unknown body becomes the plain figure before the name is built, so it shares the texture
// "Hero_Torso0" and adds none of its own.
Picture TorsoPicture(int body) {
    if (!KnownBody(body)) body = 0;
    return Cached("Hero_Torso" + std::to_string(body), kTorsoArea, Body(body).torso);
}

// A body without a cape gives a picture with no texture, and nothing is painted or stored.
// KnownBody has to be tested first, as it keeps a bad index away from the table.
Picture CapePicture(int body) {
    if (!KnownBody(body) || !Body(body).cape) return {{}, kCapeArea};
    return Cached("Hero_Cape" + std::to_string(body), kCapeArea, Body(body).cape);
}

// Falls back to body 0 just as TorsoPicture does, so the limbs and the torso of an unknown body
// still match.
LimbColors BodyLimbColors(int body) { return Body(KnownBody(body) ? body : 0).limbs; }

// Both 0 and unknown numbers give a picture with no texture, but only the unknown ones are logged.
Picture HatPicture(int hat) {
    if (hat <= 0 || hat >= kHatCount) {
        if (hat != 0) engine::Log(engine::LogLevel::Error, "No hero hat " + std::to_string(hat));
        return {{}, kHatArea};
    }
    return Cached("Hero_Hat" + std::to_string(hat), kHatArea, Hat(hat));
}

Picture HeadPicture() {
    // Comes to 0.276: the head, one rim and 0.01 to spare. The rim drawn below is 1.3 times as
    // wide, 0.0208, and still fits in the 0.026 left around the head.
    const float r = fig::kHeadRadius + fig::kRim + 0.01f;
    return Cached("Hero_Head", {-r, -r, 2 * r, 2 * r}, [](Painting& s) {
        s.Outlined(Disc({0, 0}, fig::kHeadRadius), kWhite, kInk, fig::kRim * 1.3f);
    });
}

// All the expressions share one area centred on the origin, so changing the texture does not move
// the eye. The empty picture at the end is for a value outside the listed ones; a new expression
// needs its own case and its own cache name.
Picture EyePicture(Eyes eyes) {
    const Rect area{-0.06f, -0.06f, 0.12f, 0.12f};
    switch (eyes) {
        case Eyes::Open:
            return Cached("Hero_EyeOpen", area, [](Painting& s) { s.Fill(Ellipse({0, 0}, {0.036f, 0.042f}), kInk); });
        case Eyes::Happy:
            return Cached("Hero_EyeHappy", area, [](Painting& s) {
                s.Fill(Arc({0, -0.025f}, 0.04f, 0.013f, 25, 155), kInk);
            });
        case Eyes::Shut:
            return Cached("Hero_EyeShut", area, [](Painting& s) {
                s.Fill(Bar({-0.035f, 0}, {0.035f, 0}, 0.012f), kInk);
            });
        case Eyes::Crossed:
            return Cached("Hero_EyeCrossed", area, [](Painting& s) {
                s.Fill(Bar({-0.034f, -0.034f}, {0.034f, 0.034f}, 0.012f) |
                           Bar({-0.034f, 0.034f}, {0.034f, -0.034f}, 0.012f),
                       kInk);
            });
    }
    return {};
}

// As with the eyes, one area serves all the mouths. Angles run from the right and up, so the
// smile's 230 to 310 is the bottom of its circle and the frown's 50 to 130 is the top.
Picture MouthPicture(Mouth mouth) {
    const Rect area{-0.1f, -0.08f, 0.2f, 0.16f};
    switch (mouth) {
        case Mouth::Smile:
            return Cached("Hero_MouthSmile", area, [](Painting& s) {
                s.Fill(Arc({0, 0.05f}, 0.07f, 0.013f, 230, 310), kInk);
            });
        case Mouth::Grin:
            return Cached("Hero_MouthGrin", area, [](Painting& s) {
                // The lower half of a disc, cut flat at its centre line.
                Shape mouth = Disc({0, 0.025f}, 0.075f) - Above(0.025f);
                s.Fill(mouth, kInk);
                // The tongue is trimmed to a mouth shrunk by 0.012, which keeps a dark edge around
                // it.
                s.Fill(Disc({0.01f, -0.045f}, 0.035f) & Grow(mouth, -0.012f), kRed);
            });
        case Mouth::Frown:
            return Cached("Hero_MouthFrown", area, [](Painting& s) {
                s.Fill(Arc({0, -0.06f}, 0.07f, 0.013f, 50, 130), kInk);
            });
        case Mouth::Open:
            return Cached("Hero_MouthOpen", area, [](Painting& s) {
                s.Fill(Ellipse({0, 0}, {0.034f, 0.046f}), kInk);
                s.Fill(Ellipse({0, -0.018f}, {0.02f, 0.016f}), kRed);
            });
    }
    return {};
}

// One piece serves every limb, since its white fill takes whatever tint the renderer gives it. The
// straight part is kBoneLength long and the round ends go half a limb width, 0.0425, beyond it, so
// neighbouring pieces overlap at a joint instead of showing a gap.
Picture BonePicture() {
    const float half = kBoneLength / 2 + fig::kLimbWidth / 2 + fig::kRim + 0.01f;
    const float high = fig::kLimbWidth / 2 + fig::kRim + 0.01f;
    return Cached("Hero_Bone", {-half, -high, 2 * half, 2 * high}, [](Painting& s) {
        // White, and a rim of the share of the tint that every other outline keeps.
        s.Outlined(Bar({-kBoneLength / 2, 0}, {kBoneLength / 2, 0}, fig::kLimbWidth / 2), Color::White(),
                   Rim(Color::White()), fig::kRim);
    });
}

// At 200 x 0.125 = 25 pixels per unit the 2.6 wide area takes 65 pixels, as many as 0.325 world
// units do elsewhere. The drops reach furthest at 1.05 + 0.16 = 1.21, inside the area's 1.3.
Picture StainPicture() {
    // The stains' space is kStainSpaceScale of the world's: paint at the same density on screen.
    return Cached(
        "Hero_Stain", {-1.3f, -1.3f, 2.6f, 2.6f},
        [](Painting& s) {
            Shape blob =
                Disc({0, 0}, 0.62f) | Ellipse({0.35f, 0.25f}, {0.45f, 0.32f}) | Ellipse({-0.3f, -0.2f}, {0.4f, 0.3f});
            for (Vec2 drop :
                 {Vec2{0.95f, 0.55f}, Vec2{-0.85f, 0.6f}, Vec2{0.7f, -0.8f}, Vec2{-0.6f, -0.95f}, Vec2{1.05f, -0.2f}})
                blob = blob | Disc(drop, 0.16f);
            // The drip: a bar running down from the blob with a larger drop at its end, reaching
            // -1.15.
            blob = blob | Bar({0.5f, -0.2f}, {0.55f, -1.0f}, 0.1f) | Disc({0.55f, -1.0f}, 0.15f);
            // Filled as one shape and without a rim, unlike the clothes.
            s.Fill(blob, kBlood);
            s.Fill(Ellipse({-0.12f, 0.18f}, {0.2f, 0.12f}), Color::Hex(0xE8505A));
        },
        kPixelsPerUnit * fig::kStainSpaceScale);
}

}  // namespace hero

}  // namespace prefabs
