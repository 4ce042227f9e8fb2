/*
 * Paints the level's pictures from code and hands them out as textures by name. Get is the way in:
 * it serves a picture from the shared texture cache, or finds its painter in the Painters table,
 * runs it and bakes the result. Each painter lays shapes on a fresh canvas from back to front, so
 * a later fill covers an earlier one and the order of lines matters. Shapes are measured in pixels
 * and combined with `|` (either), `&` (both) and Grow. A new picture needs a painter and a row in
 * the table.
 */
#include "items/art/LevelArt.h"

#include <cmath>
#include <map>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/platform/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/render/paint/Painting.h"

namespace items {

namespace art {
namespace {

using engine::Color;
using engine::Vec2;
using namespace engine::paint;  // the shape kit

// A picture of `width` x `height` pixels, y up.
Painting Picture(int width, int height) { return Painting({0, 0, float(width), float(height)}, 1); }
Vec2 Centre(const Painting& p) { return {p.Width() / 2.f, p.Height() / 2.f}; }

// A dark rim of `width` pixels just inside the shape's edge, then the shape within it.
void FillOutlined(Painting& p, const Shape& shape, Color fill, Color rim, float width) {
    // The shape shrinks first so that the rim ends on its original edge. A disc of radius 62 with
    // a rim of 6 is filled to 56 and rimmed from 56 to 62, which still fits a canvas of half-width
    // 64.
    p.Outlined(Grow(shape, -width), fill, rim, width);
}

Color Hex(unsigned rgb, float alpha = 1) { return Color::Hex(rgb, alpha); }
const Color kInk = Hex(0x2B2B2B);
const Color kWhite = Color::White();

// --- The pictures ------------------------------------------------------------------------------

Painting PaintDisc() {
    Painting p = Picture(64, 64);
    p.Fill(Disc(Centre(p), 31), kWhite);
    return p;
}

// The seam at mid-height and the one along the bottom make two rows of planks. The upright joints
// sit at x 40 in the upper row and 104 in the lower, half a tile apart. There is no seam along the
// top edge: where copies are stacked, the bottom seam of the one above closes the row.
Painting PaintPlankGrain() {
    // Seams of staggered planks and a few grain strokes; drawn over the platform's panel.
    Painting p = Picture(128, 128);
    const Color seam = Hex(0x6B4423, 0.45f), grain = Hex(0x6B4423, 0.2f);
    p.Fill(Box({64, 64}, {64, 1.5f}), seam);
    p.Fill(Box({64, 1.5f}, {64, 1.5f}), seam);
    p.Fill(Box({40, 96}, {1.5f, 30}), seam);
    p.Fill(Box({104, 32}, {1.5f, 30}), seam);
    p.Fill(Bar({60, 84}, {92, 86}, 1), grain);
    p.Fill(Bar({14, 28}, {50, 26}, 1), grain);
    p.Fill(Bar({70, 40}, {86, 41}, 1), grain);
    return p;
}

Painting PaintStoneDisc() {
    Painting p = Picture(128, 128);
    Vec2 c = Centre(p);
    FillOutlined(p, Disc(c, 62), Hex(0x9AA5AF), Hex(0x5E6873), 6);
    // The highlight must stay inside the rim: its centre lies about 11 pixels up and left, so with
    // radius 40 it reaches about 51 from the middle, short of the 56 where the rim starts.
    p.Fill(Disc(c + Vec2{-8, 8}, 40), Hex(0xB3BCC4));
    for (Vec2 dot : {Vec2{30, -18}, Vec2{-26, -28}, Vec2{12, 34}}) p.Fill(Disc(c + dot, 6), Hex(0x7D8893));
    return p;
}

Painting PaintBoulder() {
    Painting p = Picture(128, 128);
    Vec2 c = Centre(p);
    FillOutlined(p, Disc(c, 62), Hex(0x9C8468), Hex(0x5B4A38), 6);
    p.Fill(Ellipse(c + Vec2{-16, 18}, {26, 18}), Hex(0xB89E80));
    for (Vec2 dot : {Vec2{24, -14}, Vec2{-20, -30}, Vec2{32, 22}, Vec2{0, -6}}) p.Fill(Disc(c + dot, 5), Hex(0x7A6550));
    return p;
}

Painting PaintStick() {
    Painting p = Picture(256, 32);
    // The corner radius equals the half-height of 15, which turns both ends into half circles.
    FillOutlined(p, Box(Centre(p), {127, 15}, 15), Hex(0xB07A3C), Hex(0x6B4423), 4);
    p.Fill(Bar({40, 18}, {200, 19}, 1.5f), Hex(0x8A5A2B, 0.7f));
    p.Fill(Bar({90, 11}, {150, 11}, 1.2f), Hex(0x8A5A2B, 0.5f));
    return p;
}

Painting PaintCrate() {
    Painting p = Picture(128, 128);
    const Color wood = Hex(0xD9A25F), frame = Hex(0x9A6330);
    // The frame fills the canvas to its edges, without the small margin the round pictures have.
    // The panel on top is 12 pixels smaller on each side, and what stays uncovered is the frame.
    p.Fill(Box(Centre(p), {64, 64}), frame);
    p.Fill(Box(Centre(p), {52, 52}), wood);
    // The brace runs between the panel's corners; `&` cuts off the ends that would reach beyond
    // the panel.
    p.Fill(Bar({12, 12}, {116, 116}, 7) & Box(Centre(p), {52, 52}), frame);
    p.Fill(Box({64, 64}, {52, 1.5f}), Hex(0x9A6330, 0.35f));
    return p;
}

Painting PaintCrateCorner() {
    Painting p = Picture(64, 64);
    FillOutlined(p, Disc(Centre(p), 30), Hex(0xB9C1C8), Hex(0x5C6670), 5);
    p.Fill(Disc(Centre(p), 7), Hex(0x5C6670));
    return p;
}

Painting PaintStar() {
    Painting p = Picture(128, 128);
    // With a point up, a five-pointed star reaches 62 above its centre but only about 50 below (62
    // times cos 36°). Lowering the centre by 4 evens the margins: about 10 to 122 instead of 14 to
    // 126.
    Vec2 c = Centre(p) + Vec2{0, -4};
    FillOutlined(p, Star(c, 62, 27, 5), Hex(0xFFD23F), Hex(0xD99A00), 6);
    p.Fill(Ellipse(c + Vec2{-10, 14}, {10, 7}), Hex(0xFFF1B0));
    return p;
}

Painting PaintBag() {
    Painting p = Picture(128, 128);
    // A round sack tied at the neck, its top gathered in a tuft.
    const Color cloth = Hex(0xC08A4F), rim = Hex(0x6E4623);
    // Sack and neck are joined before outlining, so one rim runs round both and no line crosses
    // where they meet.
    FillOutlined(p, Disc({64, 50}, 46) | Box({64, 96}, {13, 12}, 4), cloth, rim, 5);
    FillOutlined(p, Ellipse({64, 113}, {26, 12}), cloth, rim, 5);
    // Painted after the tuft: the tie covers y 94 to 104 and so hides the tuft's lower edge at
    // 101.
    p.Fill(Box({64, 99}, {19, 5}, 3), rim);
    p.Fill(Ellipse({46, 60}, {11, 17}), Hex(0xD7A76E));
    return p;
}

Painting PaintBubble() {
    Painting p = Picture(128, 128);
    Vec2 c = Centre(p);
    p.Fill(Disc(c, 62), Hex(0xBFE9FF, 0.25f));
    p.Fill(Ring(c, 60, 2.5f), Hex(0xFFFFFF, 0.8f));
    // The box spans 2 to 58 pixels left of and above the centre, which leaves about a quarter of
    // the ring as a gleam at the upper left.
    p.Fill(Ring(c, 46, 4) & Box(c + Vec2{-30, 30}, {28, 28}), Hex(0xFFFFFF, 0.7f));
    return p;
}

Painting PaintSpike() {
    Painting p = Picture(64, 64);
    Shape tooth = Polygon({{6, 10}, {58, 10}, {32, 62}});
    FillOutlined(p, tooth, Hex(0xC3CAD1), Hex(0x5C6670), 3);
    p.Fill(Box({32, 5}, {32, 5}), Hex(0x5C6670));
    // The strip fills the full width below y 10, where the tooth stands, so spikes set side by
    // side share an unbroken base.
    return p;
}

Painting PaintWind() {
    Painting p = Picture(64, 64);
    p.Fill(Box(Centre(p), {32, 32}), Hex(0xBFE4FF, 0.2f));
    // The two bars form one shape because the colour is see-through: filled one after the other,
    // their overlap at the tip would be painted twice and show up as a brighter spot.
    p.Fill(Bar({18, 24}, {32, 40}, 3) | Bar({32, 40}, {46, 24}, 3), Hex(0xFFFFFF, 0.6f));
    return p;
}

Painting PaintHatch() {
    Painting p = Picture(64, 64);
    p.Fill(Box(Centre(p), {32, 32}), Hex(0xE04848, 0.22f));
    // Diagonal stripes every 32 pixels, seamless across the tile's edges.
    p.Fill(Shape{[](Vec2 q) { return (std::fabs(std::fmod(q.x + q.y, 32.f) - 16) - 6) * 0.7071f; }},
           Hex(0xE04848, 0.45f));
    return p;
}

Painting PaintBalloon() {
    Painting p = Picture(128, 160);
    Shape body = Ellipse({64, 98}, {54, 60});
    // The string goes first so that the knot covers its upper end. Knot and body are then outlined
    // as one shape.
    p.Fill(Bar({64, 36}, {60, 2}, 1.5f), Hex(0x6B6B6B));
    FillOutlined(p, body | Polygon({{56, 32}, {72, 32}, {64, 44}}), Hex(0xE5484D), Hex(0x9E2A2F), 5);
    p.Fill(Ellipse({42, 120}, {10, 16}), Hex(0xF7A1A4));
    return p;
}

Painting PaintDynamite() {
    Painting p = Picture(128, 128);
    const Color red = Hex(0xD64541), rim = Hex(0x7E2220);
    // Each stick is outlined by itself to keep the dark lines between them. The centres are 26
    // apart, twice the half-width of 13, so the sticks just touch.
    for (float x : {38.f, 64.f, 90.f}) FillOutlined(p, Box({x, 52}, {13, 44}, 6), red, rim, 4);
    p.Fill(Box({64, 52}, {44, 7}), Hex(0x3B3B3B));
    // The fuse starts at y 96, the top of the middle stick, and ends under the spark.
    p.Fill(Bar({64, 96}, {72, 110}, 2.5f) | Bar({72, 110}, {86, 114}, 2.5f), Hex(0x3B3B3B));
    p.Fill(Star({90, 116}, 11, 5, 6), Hex(0xFFD23F));
    return p;
}

Painting PaintBlast() {
    Painting p = Picture(128, 128);
    p.Fill(Star(Centre(p), 62, 38, 10), Hex(0xFF8C1A, 0.9f));
    p.Fill(Star(Centre(p), 40, 24, 8), Hex(0xFFD23F));
    return p;
}

Painting PaintPortal() {
    Painting p = Picture(128, 128);
    Vec2 c = Centre(p);
    p.Fill(Disc(c, 48), Hex(0xD9CCFF, 0.55f));
    p.Fill(Ring(c, 54, 8), Hex(0x8E5CF7));
    p.Fill(Ring(c, 40, 3), Hex(0xC9B3FF));
    return p;
}

Painting PaintBee() {
    Painting p = Picture(128, 128);
    Shape body = Ellipse({62, 56}, {44, 32});
    // The sting is painted before the body, which covers its base and leaves the tip showing at
    // the left.
    p.Fill(Polygon({{10, 50}, {24, 60}, {24, 46}}), kInk);
    FillOutlined(p, body, Hex(0xFFCF3F), kInk, 4);
    // The stripes are taller than the body; cutting them with the body shrunk by the rim's 4
    // pixels makes them follow its curve and stop at the rim.
    for (float x : {46.f, 66.f}) p.Fill(Box({x, 56}, {6, 40}) & Grow(body, -4), kInk);
    p.Fill(Disc({92, 64}, 6), kInk);
    return p;
}

Painting PaintSpring() {
    Painting p = Picture(128, 32);
    FillOutlined(p, Box(Centre(p), {63, 15}, 12), Hex(0x3DBE6A), Hex(0x1F7A40), 4);
    p.Fill(Box({64, 21}, {46, 2.5f}, 2), Hex(0xA8F0C0));
    return p;
}

Painting PaintNail() {
    Painting p = Picture(64, 64);
    FillOutlined(p, Disc(Centre(p), 30), Hex(0xB9C1C8), Hex(0x4B545D), 5);
    p.Fill(Box(Centre(p), {12, 2.5f}) | Box(Centre(p), {2.5f, 12}), Hex(0x4B545D));
    return p;
}

Painting PaintRocket() {
    // Points right: a rocket at rotation 0 flies to the right.
    Painting p = Picture(128, 64);
    const Color red = Hex(0xE5484D), rim = Hex(0x7E2220);
    // Fins first: the hull painted next hides their front part.
    FillOutlined(p, Polygon({{14, 6}, {40, 22}, {40, 42}, {14, 58}}), red, rim, 3);
    FillOutlined(p, Box({64, 32}, {40, 16}, 14) | Polygon({{96, 16}, {126, 32}, {96, 48}}), Hex(0xE8ECEF),
                 Hex(0x5C6670), 3);
    // The red cap is a slightly smaller copy of the nose, so the hull's rim stays visible around
    // it.
    p.Fill(Polygon({{98, 19}, {124, 32}, {98, 45}}), red);
    FillOutlined(p, Disc({74, 32}, 9), Hex(0x6EC6FF), Hex(0x5C6670), 3);
    return p;
}

Painting PaintFlame() {
    Painting p = Picture(64, 64);
    // The point faces left and the round end right, which suits a flame trailing a rocket that
    // faces right. The triangle meets the disc near its full height, so the outline runs on
    // smoothly.
    p.Fill(Disc({40, 32}, 20) | Polygon({{4, 32}, {36, 52}, {36, 12}}), Hex(0xFF8C1A));
    p.Fill(Disc({42, 32}, 10) | Polygon({{20, 32}, {40, 42}, {40, 22}}), Hex(0xFFD23F));
    return p;
}

Painting PaintRopeLink() {
    Painting p = Picture(32, 64);
    Shape link = Box(Centre(p), {12, 31}, 10);
    FillOutlined(p, link, Hex(0xC49A5A), Hex(0x7A5A2E), 3);
    for (float y : {14.f, 30.f, 46.f}) p.Fill(Bar({6, y - 6}, {26, y + 6}, 2) & link, Hex(0x7A5A2E));
    return p;
}

Painting PaintCannonBarrel() {
    // Points up: a barrel at rotation 0 shoots straight up.
    Painting p = Picture(64, 128);
    FillOutlined(p, Box({32, 60}, {22, 60}, 10), Hex(0x56606B), Hex(0x22272C), 4);
    // Painted over the barrel's top end, so the muzzle reads as a thicker collar.
    FillOutlined(p, Box({32, 116}, {28, 10}, 5), Hex(0x6D7884), Hex(0x22272C), 4);
    p.Fill(Box({22, 60}, {4, 44}, 3), Hex(0x8893A0));
    return p;
}

Painting PaintCannonBase() {
    Painting p = Picture(128, 96);
    FillOutlined(p, Polygon({{10, 20}, {118, 20}, {96, 70}, {32, 70}}), Hex(0xA0692F), Hex(0x5B3A1A), 4);
    FillOutlined(p, Disc({64, 30}, 28), Hex(0x56606B), Hex(0x22272C), 5);
    p.Fill(Disc({64, 30}, 8), Hex(0x22272C));
    return p;
}

Painting PaintIronBall() {
    Painting p = Picture(64, 64);
    FillOutlined(p, Disc(Centre(p), 31), Hex(0x3A4046), Hex(0x1B1E21), 3);
    p.Fill(Ellipse({24, 42}, {8, 6}), Hex(0x8893A0));
    return p;
}

// The mouse's tail, body, head, ear and nose, facing right; each pose paints the eye.
const Color kMouseFur = Hex(0x9EA3AB), kMouseRim = Hex(0x4E535A);
// `squash` lowers the body and flattens it without changing its length: at 1 the trunk spans y 8
// to 64, at 0.8 about 6 to 51. Eyes are placed by each pose in fixed pixels, so a pose with
// another squash needs its own eye position. All poses share a 128 x 96 canvas, which keeps the
// mouse the same size from one to the next.
void MouseBody(Painting& p, float squash = 1) {
    const float y = 36 * squash;
    p.Fill(Bar({22, y - 6}, {8, y + 8}, 2.5f) | Bar({8, y + 8}, {4, y + 26}, 2.5f), kMouseRim);
    FillOutlined(p, Ellipse({60, y}, {40, 28 * squash}) | Ellipse({96, y - 2}, {22, 18 * squash}), kMouseFur, kMouseRim,
                 4);
    FillOutlined(p, Disc({84, y + 26 * squash}, 16 * squash), Hex(0xF2B8C6), kMouseRim, 4);
    p.Fill(Disc({118, y - 6}, 6), Hex(0xF06A8A));
}

// Surprised: the eye wide open.
Painting PaintMouse() {
    Painting p = Picture(128, 96);
    MouseBody(p);
    p.Fill(Disc({104, 40}, 8), kWhite);
    p.Fill(Disc({106, 40}, 4.5f), kInk);
    return p;
}

// Asleep: curled low, the eye shut, a small "z" above.
Painting PaintMouseAsleep() {
    Painting p = Picture(128, 96);
    MouseBody(p, 0.8f);
    p.Fill(Bar({98, 30}, {108, 28}, 2), kInk);
    p.Fill(Bar({100, 84}, {112, 84}, 2) | Bar({112, 84}, {100, 72}, 2) | Bar({100, 72}, {112, 72}, 2), Hex(0x5C6670));
    return p;
}

// Running: legs stretched, speed lines behind.
Painting PaintMouseRun() {
    Painting p = Picture(128, 96);
    // Legs go before the body, which hides their upper ends. The first pair is spelled out because
    // it gives the list its element type; the second is then converted to it.
    for (auto [a, b] : {std::pair<Vec2, Vec2>{{44, 14}, {26, 4}}, {{76, 14}, {94, 4}}}) p.Fill(Bar(a, b, 4), kMouseRim);
    MouseBody(p);
    p.Fill(Disc({104, 40}, 6), kWhite);
    p.Fill(Disc({107, 40}, 3.5f), kInk);
    for (float y : {30.f, 44.f, 58.f}) p.Fill(Bar({2, y}, {14, y}, 1.5f), Hex(0x5C6670, 0.7f));
    return p;
}

// Cheering: both arms up, the eye a happy arc.
Painting PaintMouseCheer() {
    Painting p = Picture(128, 96);
    // Arms go before the body, so they seem to rise from behind it.
    for (auto [a, b] : {std::pair<Vec2, Vec2>{{54, 56}, {44, 90}}, {{72, 56}, {80, 90}}})
        p.Fill(Bar(a, b, 4), kMouseRim);
    MouseBody(p);
    // Above cuts the ring at its own centre height, leaving the upper half as the arc.
    p.Fill(Ring({104, 36}, 6, 2) & Above(36), kInk);
    return p;
}

// The shape that cuts the ring is negative, that is inside, wherever a point is above or to the
// right of `c`. At 5 left and 5 below it gives +5, outside; at 5 right and 5 below it gives -5,
// inside.
Painting PaintQuestion() {
    Painting p = Picture(64, 64);
    Vec2 c{32, 42};
    // The ring without its lower left quarter, then a stem down from its bottom.
    Shape hook = Ring(c, 14, 4.5f) & Shape{[c](Vec2 q) { return -std::max(q.y - c.y, q.x - c.x); }};
    Shape mark = hook | Bar(c + Vec2{0, -14}, {32, 20}, 4.5f) | Disc({32, 8}, 5);
    // Growing by 3 cancels the shrinking in FillOutlined, so the mark keeps its full thickness and
    // the rim lies around it. The dot of radius 5 at y 8 then reaches exactly to the canvas edge
    // at 0.
    FillOutlined(p, Grow(mark, 3), Hex(0xFFD23F), kInk, 3);
    return p;
}

Painting PaintTriangle() {
    Painting p = Picture(64, 64);
    FillOutlined(p, Polygon({{2, 2}, {62, 2}, {32, 62}}), Hex(0x8A6A4A), Hex(0x4E3A26), 3);
    return p;
}

Painting PaintPop() {
    Painting p = Picture(128, 128);
    const Vec2 c = Centre(p);
    // Ten rays, 36 degrees apart. The count must stay even, or two rays of the same colour would
    // meet where the circle closes.
    for (int i = 0; i < 10; ++i) {
        const float a = i * 3.14159265f / 5;
        const Vec2 dir{std::cos(a), std::sin(a)};
        p.Fill(Bar(c + dir * 34, c + dir * 60, 5), i % 2 ? kWhite : Hex(0xE5484D));
    }
    p.Fill(Ring(c, 22, 4), Hex(0xF7A1A4));
    return p;
}

// Two wings side by side, drawn over the bee's back; they flap by squashing.
Painting PaintBeeWings() {
    Painting p = Picture(64, 64);
    FillOutlined(p, Ellipse({22, 32}, {16, 28}), Hex(0xFFFFFF, 0.85f), Hex(0x9FB4C8, 0.9f), 3);
    FillOutlined(p, Ellipse({44, 32}, {14, 26}), Hex(0xFFFFFF, 0.85f), Hex(0x9FB4C8, 0.9f), 3);
    return p;
}

Painting PaintStreak() {
    Painting p = Picture(16, 64);
    // Three see-through bars on top of each other, each one narrower, shorter and stronger:
    // half-widths 4, 3, 2 with alpha 0.25, 0.45, 0.65. The layers add up to about 0.86 in the
    // middle and fall to 0.25 at the rim, a soft edge.
    for (int k = 0; k < 3; ++k) p.Fill(Bar({8, 8.f + k}, {8, 56.f - k}, 4.f - k), Hex(0xFFFFFF, 0.25f + 0.2f * k));
    return p;
}

Painting PaintFuseSpark() {
    Painting p = Picture(64, 64);
    p.Fill(Star(Centre(p), 30, 12, 8), Hex(0xFF8C1A));
    p.Fill(Star(Centre(p), 18, 8, 6), Hex(0xFFF3B0));
    return p;
}

// Three half rings of growing size, each turned a third of a turn from the last.
Painting PaintPortalSwirl() {
    Painting p = Picture(128, 128);
    const Vec2 c = Centre(p);
    for (int i = 0; i < 3; ++i) {
        const float a = i * 120.f;
        // Angles are in degrees. The arcs run from -90 to 90 at radius 24, 30 to 210 at 32 and 150
        // to 330 at 40, so unlike full rings they show it when the picture turns.
        p.Fill(Arc(c, 24.f + 8 * i, 4, a - 90, a + 90), Hex(0x8E5CF7, 0.8f));
    }
    return p;
}

// Built on the first call and kept from then on. It holds functions, not pictures, so nothing is
// painted until a name is asked for. Names must differ: of two rows with the same key the map
// keeps the first and silently drops the other.
const std::map<std::string, Painting (*)()>& Painters() {
    static const std::map<std::string, Painting (*)()> painters = {
        {kDisc, PaintDisc},
        {kPlankGrain, PaintPlankGrain},
        {kStoneDisc, PaintStoneDisc},
        {kBoulder, PaintBoulder},
        {kStick, PaintStick},
        {kCrate, PaintCrate},
        {kCrateCorner, PaintCrateCorner},
        {kStar, PaintStar},
        {kBag, PaintBag},
        {kBubble, PaintBubble},
        {kSpike, PaintSpike},
        {kWind, PaintWind},
        {kHatch, PaintHatch},
        {kBalloon, PaintBalloon},
        {kDynamite, PaintDynamite},
        {kBlast, PaintBlast},
        {kPortal, PaintPortal},
        {kBee, PaintBee},
        {kSpring, PaintSpring},
        {kNail, PaintNail},
        {kRocket, PaintRocket},
        {kFlame, PaintFlame},
        {kRopeLink, PaintRopeLink},
        {kCannonBarrel, PaintCannonBarrel},
        {kCannonBase, PaintCannonBase},
        {kIronBall, PaintIronBall},
        {kMouse, PaintMouse},
        {kMouseAsleep, PaintMouseAsleep},
        {kMouseRun, PaintMouseRun},
        {kMouseCheer, PaintMouseCheer},
        {kQuestion, PaintQuestion},
        {kTriangle, PaintTriangle},
        {kPop, PaintPop},
        {kBeeWings, PaintBeeWings},
        {kStreak, PaintStreak},
        {kFuseSpark, PaintFuseSpark},
        {kPortalSwirl, PaintPortalSwirl},
    };
    return painters;
}

}  // namespace

// The name is also the cache key, so a texture already cached under it is returned without looking
// at the painters. An unknown name logs an error and gives an empty texture; nothing is cached for
// it, so each further request logs again.
engine::Texture Get(const std::string& name) {
    engine::TextureCache& cache = engine::TextureCache::Main();
    if (cache.Contains(name)) return cache.Get(name);
    auto painter = Painters().find(name);
    if (painter == Painters().end()) {
        engine::Log(engine::LogLevel::Error, "No level picture named " + name);
        return {};
    }
    return painter->second().Bake(name, cache);
}

}  // namespace art

}  // namespace items
