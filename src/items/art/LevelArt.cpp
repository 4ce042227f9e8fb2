#include "items/art/LevelArt.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/platform/Log.h"
#include "engine/render/TextureCache.h"

namespace prefabs::art {
namespace {

using engine::Color;
using engine::Vec2;
using Sdf = std::function<float(Vec2)>;

// --- Signed distances, in pixels, y up ---------------------------------------------------------

Sdf Circle(Vec2 c, float r) {
    return [=](Vec2 p) { return (p - c).Length() - r; };
}
Sdf Ellipse(Vec2 c, Vec2 radii) {
    return [=](Vec2 p) {
        Vec2 q{(p.x - c.x) / radii.x, (p.y - c.y) / radii.y};
        return (q.Length() - 1) * std::min(radii.x, radii.y);
    };
}
Sdf Box(Vec2 c, Vec2 half, float round = 0) {
    return [=](Vec2 p) {
        Vec2 q{std::fabs(p.x - c.x) - half.x + round, std::fabs(p.y - c.y) - half.y + round};
        Vec2 outside{std::max(q.x, 0.f), std::max(q.y, 0.f)};
        return outside.Length() + std::min(std::max(q.x, q.y), 0.f) - round;
    };
}
Sdf Segment(Vec2 a, Vec2 b, float halfWidth) {
    return [=](Vec2 p) {
        Vec2 ab = b - a, ap = p - a;
        float t = std::clamp(Vec2::Dot(ap, ab) / std::max(ab.SqrLength(), 1e-6f), 0.f, 1.f);
        return (ap - ab * t).Length() - halfWidth;
    };
}
Sdf Polygon(std::vector<Vec2> v) {
    return [v = std::move(v)](Vec2 p) {
        float d = Vec2::Dot(p - v[0], p - v[0]);
        float s = 1;
        for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
            Vec2 e = v[j] - v[i], w = p - v[i];
            Vec2 b = w - e * std::clamp(Vec2::Dot(w, e) / Vec2::Dot(e, e), 0.f, 1.f);
            d = std::min(d, Vec2::Dot(b, b));
            bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
            if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
        }
        return s * std::sqrt(d);
    };
}
Sdf Ring(Vec2 c, float r, float halfWidth) {
    return [=](Vec2 p) { return std::fabs((p - c).Length() - r) - halfWidth; };
}
Sdf Union(Sdf a, Sdf b) {
    return [=](Vec2 p) { return std::min(a(p), b(p)); };
}
Sdf Intersect(Sdf a, Sdf b) {
    return [=](Vec2 p) { return std::max(a(p), b(p)); };
}
Sdf Grow(Sdf a, float by) {
    return [=](Vec2 p) { return a(p) - by; };
}
// A star of `points` tips.
Sdf StarShape(Vec2 c, float outer, float inner, int points) {
    std::vector<Vec2> v;
    for (int i = 0; i < points * 2; ++i) {
        float angle = 3.14159265f / 2 + i * 3.14159265f / points;
        float r = i % 2 ? inner : outer;
        v.push_back(c + Vec2{std::cos(angle), std::sin(angle)} * r);
    }
    return Polygon(std::move(v));
}

// --- The picture being painted -----------------------------------------------------------------

class Picture {
public:
    Picture(int width, int height) : w_(width), h_(height), rgba_(size_t(width) * height * 4, 0.f) {}
    int Width() const { return w_; }
    int Height() const { return h_; }
    Vec2 Centre() const { return {w_ / 2.f, h_ / 2.f}; }

    // Paints colour where the distance is negative, with a one-pixel soft edge. The first fill
    // also gives the still transparent pixels its colour, so that filtering at the picture's
    // edge blends towards the edge colour rather than towards black.
    void Fill(const Sdf& shape, Color color) {
        if (!painted_) {
            painted_ = true;
            for (size_t i = 0; i < rgba_.size(); i += 4) rgba_[i] = color.r, rgba_[i + 1] = color.g, rgba_[i + 2] = color.b;
        }
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                float coverage = std::clamp(0.5f - shape({x + 0.5f, y + 0.5f}), 0.f, 1.f) * color.a;
                if (coverage > 0) Over(x, y, color, coverage);
            }
    }
    // A dark rim of `rim` pixels around the shape, then the shape itself.
    void FillOutlined(const Sdf& shape, Color fill, Color rim, float width) {
        Fill(shape, rim);
        Fill(Grow(shape, -width), fill);
    }

    // Rows top first, as the texture cache takes them.
    std::vector<uint8_t> Bytes() const {
        std::vector<uint8_t> out(rgba_.size());
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x)
                for (int k = 0; k < 4; ++k)
                    out[(size_t(h_ - 1 - y) * w_ + x) * 4 + k] =
                        uint8_t(std::lround(std::clamp(rgba_[(size_t(y) * w_ + x) * 4 + k], 0.f, 1.f) * 255));
        return out;
    }

private:
    void Over(int x, int y, Color c, float a) {
        float* d = &rgba_[(size_t(y) * w_ + x) * 4];
        float outA = a + d[3] * (1 - a);
        if (outA <= 0) return;
        const float src[3] = {c.r, c.g, c.b};
        for (int k = 0; k < 3; ++k) d[k] = (src[k] * a + d[k] * d[3] * (1 - a)) / outA;
        d[3] = outA;
    }

    int w_, h_;
    std::vector<float> rgba_;  // straight alpha, rows bottom first
    bool painted_ = false;
};

Color Hex(unsigned rgb, float alpha = 1) { return Color::Hex(rgb, alpha); }
const Color kInk = Hex(0x2B2B2B);
const Color kWhite = Color::White();

// --- The pictures ------------------------------------------------------------------------------

Picture PaintDisc() {
    Picture p(64, 64);
    p.Fill(Circle(p.Centre(), 31), kWhite);
    return p;
}

Picture PaintPlankGrain() {
    // Seams of staggered planks and a few grain strokes; drawn over the platform's panel.
    Picture p(128, 128);
    const Color seam = Hex(0x6B4423, 0.45f), grain = Hex(0x6B4423, 0.2f);
    p.Fill(Box({64, 64}, {64, 1.5f}), seam);
    p.Fill(Box({64, 1.5f}, {64, 1.5f}), seam);
    p.Fill(Box({40, 96}, {1.5f, 30}), seam);
    p.Fill(Box({104, 32}, {1.5f, 30}), seam);
    p.Fill(Segment({60, 84}, {92, 86}, 1), grain);
    p.Fill(Segment({14, 28}, {50, 26}, 1), grain);
    p.Fill(Segment({70, 40}, {86, 41}, 1), grain);
    return p;
}

Picture PaintStoneDisc() {
    Picture p(128, 128);
    Vec2 c = p.Centre();
    p.FillOutlined(Circle(c, 62), Hex(0x9AA5AF), Hex(0x5E6873), 6);
    p.Fill(Circle(c + Vec2{-8, 8}, 40), Hex(0xB3BCC4));
    for (Vec2 dot : {Vec2{30, -18}, Vec2{-26, -28}, Vec2{12, 34}})
        p.Fill(Circle(c + dot, 6), Hex(0x7D8893));
    return p;
}

Picture PaintBoulder() {
    Picture p(128, 128);
    Vec2 c = p.Centre();
    p.FillOutlined(Circle(c, 62), Hex(0x9C8468), Hex(0x5B4A38), 6);
    p.Fill(Ellipse(c + Vec2{-16, 18}, {26, 18}), Hex(0xB89E80));
    for (Vec2 dot : {Vec2{24, -14}, Vec2{-20, -30}, Vec2{32, 22}, Vec2{0, -6}})
        p.Fill(Circle(c + dot, 5), Hex(0x7A6550));
    return p;
}

Picture PaintStick() {
    Picture p(256, 32);
    p.FillOutlined(Box(p.Centre(), {127, 15}, 15), Hex(0xB07A3C), Hex(0x6B4423), 4);
    p.Fill(Segment({40, 18}, {200, 19}, 1.5f), Hex(0x8A5A2B, 0.7f));
    p.Fill(Segment({90, 11}, {150, 11}, 1.2f), Hex(0x8A5A2B, 0.5f));
    return p;
}

Picture PaintCrate() {
    Picture p(128, 128);
    const Color wood = Hex(0xD9A25F), frame = Hex(0x9A6330);
    p.Fill(Box(p.Centre(), {64, 64}), frame);
    p.Fill(Box(p.Centre(), {52, 52}), wood);
    p.Fill(Intersect(Segment({12, 12}, {116, 116}, 7), Box(p.Centre(), {52, 52})), frame);
    p.Fill(Box({64, 64}, {52, 1.5f}), Hex(0x9A6330, 0.35f));
    return p;
}

Picture PaintCrateCorner() {
    Picture p(64, 64);
    p.FillOutlined(Circle(p.Centre(), 30), Hex(0xB9C1C8), Hex(0x5C6670), 5);
    p.Fill(Circle(p.Centre(), 7), Hex(0x5C6670));
    return p;
}

Picture PaintStar() {
    Picture p(128, 128);
    Vec2 c = p.Centre() + Vec2{0, -4};
    p.FillOutlined(StarShape(c, 62, 27, 5), Hex(0xFFD23F), Hex(0xD99A00), 6);
    p.Fill(Ellipse(c + Vec2{-10, 14}, {10, 7}), Hex(0xFFF1B0));
    return p;
}

Picture PaintBag() {
    Picture p(128, 128);
    // A round sack tied at the neck, its top gathered in a tuft.
    const Color cloth = Hex(0xC08A4F), rim = Hex(0x6E4623);
    p.FillOutlined(Union(Circle({64, 50}, 46), Box({64, 96}, {13, 12}, 4)), cloth, rim, 5);
    p.FillOutlined(Ellipse({64, 113}, {26, 12}), cloth, rim, 5);
    p.Fill(Box({64, 99}, {19, 5}, 3), rim);
    p.Fill(Ellipse({46, 60}, {11, 17}), Hex(0xD7A76E));
    return p;
}

Picture PaintBubble() {
    Picture p(128, 128);
    Vec2 c = p.Centre();
    p.Fill(Circle(c, 62), Hex(0xBFE9FF, 0.25f));
    p.Fill(Ring(c, 60, 2.5f), Hex(0xFFFFFF, 0.8f));
    p.Fill(Intersect(Ring(c, 46, 4), Box(c + Vec2{-30, 30}, {28, 28})), Hex(0xFFFFFF, 0.7f));
    return p;
}

Picture PaintSpike() {
    Picture p(64, 64);
    Sdf tooth = Polygon({{6, 10}, {58, 10}, {32, 62}});
    p.FillOutlined(tooth, Hex(0xC3CAD1), Hex(0x5C6670), 3);
    p.Fill(Box({32, 5}, {32, 5}), Hex(0x5C6670));
    return p;
}

Picture PaintWind() {
    Picture p(64, 64);
    p.Fill(Box(p.Centre(), {32, 32}), Hex(0xBFE4FF, 0.2f));
    p.Fill(Union(Segment({18, 24}, {32, 40}, 3), Segment({32, 40}, {46, 24}, 3)), Hex(0xFFFFFF, 0.6f));
    return p;
}

Picture PaintHatch() {
    Picture p(64, 64);
    p.Fill(Box(p.Centre(), {32, 32}), Hex(0xE04848, 0.22f));
    // Diagonal stripes every 32 pixels, seamless across the tile's edges.
    p.Fill([](Vec2 q) { return (std::fabs(std::fmod(q.x + q.y, 32.f) - 16) - 6) * 0.7071f; }, Hex(0xE04848, 0.45f));
    return p;
}

Picture PaintBalloon() {
    Picture p(128, 160);
    Sdf body = Ellipse({64, 98}, {54, 60});
    p.Fill(Segment({64, 36}, {60, 2}, 1.5f), Hex(0x6B6B6B));
    p.FillOutlined(Union(body, Polygon({{56, 32}, {72, 32}, {64, 44}})), Hex(0xE5484D), Hex(0x9E2A2F), 5);
    p.Fill(Ellipse({42, 120}, {10, 16}), Hex(0xF7A1A4));
    return p;
}

Picture PaintDynamite() {
    Picture p(128, 128);
    const Color red = Hex(0xD64541), rim = Hex(0x7E2220);
    for (float x : {38.f, 64.f, 90.f}) p.FillOutlined(Box({x, 52}, {13, 44}, 6), red, rim, 4);
    p.Fill(Box({64, 52}, {44, 7}), Hex(0x3B3B3B));
    p.Fill(Union(Segment({64, 96}, {72, 110}, 2.5f), Segment({72, 110}, {86, 114}, 2.5f)), Hex(0x3B3B3B));
    p.Fill(StarShape({90, 116}, 11, 5, 6), Hex(0xFFD23F));
    return p;
}

Picture PaintBlast() {
    Picture p(128, 128);
    p.Fill(StarShape(p.Centre(), 62, 38, 10), Hex(0xFF8C1A, 0.9f));
    p.Fill(StarShape(p.Centre(), 40, 24, 8), Hex(0xFFD23F));
    return p;
}

Picture PaintPortal() {
    Picture p(128, 128);
    Vec2 c = p.Centre();
    p.Fill(Circle(c, 48), Hex(0xD9CCFF, 0.55f));
    p.Fill(Ring(c, 54, 8), Hex(0x8E5CF7));
    p.Fill(Ring(c, 40, 3), Hex(0xC9B3FF));
    return p;
}

Picture PaintBee() {
    Picture p(128, 128);
    Sdf body = Ellipse({62, 56}, {44, 32});
    p.Fill(Polygon({{10, 50}, {24, 60}, {24, 46}}), kInk);
    p.FillOutlined(body, Hex(0xFFCF3F), kInk, 4);
    for (float x : {46.f, 66.f}) p.Fill(Intersect(Box({x, 56}, {6, 40}), Grow(body, -4)), kInk);
    p.Fill(Circle({92, 64}, 6), kInk);
    return p;
}

Picture PaintSpring() {
    Picture p(128, 32);
    p.FillOutlined(Box(p.Centre(), {63, 15}, 12), Hex(0x3DBE6A), Hex(0x1F7A40), 4);
    p.Fill(Box({64, 21}, {46, 2.5f}, 2), Hex(0xA8F0C0));
    return p;
}

Picture PaintNail() {
    Picture p(64, 64);
    p.FillOutlined(Circle(p.Centre(), 30), Hex(0xB9C1C8), Hex(0x4B545D), 5);
    p.Fill(Union(Box(p.Centre(), {12, 2.5f}), Box(p.Centre(), {2.5f, 12})), Hex(0x4B545D));
    return p;
}

Picture PaintRocket() {
    // Points right: a rocket at rotation 0 flies to the right.
    Picture p(128, 64);
    const Color red = Hex(0xE5484D), rim = Hex(0x7E2220);
    p.FillOutlined(Polygon({{14, 6}, {40, 22}, {40, 42}, {14, 58}}), red, rim, 3);
    p.FillOutlined(Union(Box({64, 32}, {40, 16}, 14), Polygon({{96, 16}, {126, 32}, {96, 48}})), Hex(0xE8ECEF),
                   Hex(0x5C6670), 3);
    p.Fill(Polygon({{98, 19}, {124, 32}, {98, 45}}), red);
    p.FillOutlined(Circle({74, 32}, 9), Hex(0x6EC6FF), Hex(0x5C6670), 3);
    return p;
}

Picture PaintFlame() {
    Picture p(64, 64);
    p.Fill(Union(Circle({40, 32}, 20), Polygon({{4, 32}, {36, 52}, {36, 12}})), Hex(0xFF8C1A));
    p.Fill(Union(Circle({42, 32}, 10), Polygon({{20, 32}, {40, 42}, {40, 22}})), Hex(0xFFD23F));
    return p;
}

Picture PaintRopeLink() {
    Picture p(32, 64);
    Sdf link = Box(p.Centre(), {12, 31}, 10);
    p.FillOutlined(link, Hex(0xC49A5A), Hex(0x7A5A2E), 3);
    for (float y : {14.f, 30.f, 46.f}) p.Fill(Intersect(Segment({6, y - 6}, {26, y + 6}, 2), link), Hex(0x7A5A2E));
    return p;
}

Picture PaintCannonBarrel() {
    // Points up: a barrel at rotation 0 shoots straight up.
    Picture p(64, 128);
    p.FillOutlined(Box({32, 60}, {22, 60}, 10), Hex(0x56606B), Hex(0x22272C), 4);
    p.FillOutlined(Box({32, 116}, {28, 10}, 5), Hex(0x6D7884), Hex(0x22272C), 4);
    p.Fill(Box({22, 60}, {4, 44}, 3), Hex(0x8893A0));
    return p;
}

Picture PaintCannonBase() {
    Picture p(128, 96);
    p.FillOutlined(Polygon({{10, 20}, {118, 20}, {96, 70}, {32, 70}}), Hex(0xA0692F), Hex(0x5B3A1A), 4);
    p.FillOutlined(Circle({64, 30}, 28), Hex(0x56606B), Hex(0x22272C), 5);
    p.Fill(Circle({64, 30}, 8), Hex(0x22272C));
    return p;
}

Picture PaintIronBall() {
    Picture p(64, 64);
    p.FillOutlined(Circle(p.Centre(), 31), Hex(0x3A4046), Hex(0x1B1E21), 3);
    p.Fill(Ellipse({24, 42}, {8, 6}), Hex(0x8893A0));
    return p;
}

// The mouse's tail, body, head, ear and nose, facing right; `eye` paints the eye.
const Color kMouseFur = Hex(0x9EA3AB), kMouseRim = Hex(0x4E535A);
void MouseBody(Picture& p, float squash = 1) {
    const float y = 36 * squash;
    p.Fill(Union(Segment({22, y - 6}, {8, y + 8}, 2.5f), Segment({8, y + 8}, {4, y + 26}, 2.5f)), kMouseRim);
    p.FillOutlined(Union(Ellipse({60, y}, {40, 28 * squash}), Ellipse({96, y - 2}, {22, 18 * squash})), kMouseFur,
                   kMouseRim, 4);
    p.FillOutlined(Circle({84, y + 26 * squash}, 16 * squash), Hex(0xF2B8C6), kMouseRim, 4);
    p.Fill(Circle({118, y - 6}, 6), Hex(0xF06A8A));
}

// Surprised: the eye wide open.
Picture PaintMouse() {
    Picture p(128, 96);
    MouseBody(p);
    p.Fill(Circle({104, 40}, 8), kWhite);
    p.Fill(Circle({106, 40}, 4.5f), kInk);
    return p;
}

// Asleep: curled low, the eye shut, a small "z" above.
Picture PaintMouseAsleep() {
    Picture p(128, 96);
    MouseBody(p, 0.8f);
    p.Fill(Segment({98, 30}, {108, 28}, 2), kInk);
    p.Fill(Union(Union(Segment({100, 84}, {112, 84}, 2), Segment({112, 84}, {100, 72}, 2)),
                 Segment({100, 72}, {112, 72}, 2)), Hex(0x5C6670));
    return p;
}

// Running: legs stretched, speed lines behind.
Picture PaintMouseRun() {
    Picture p(128, 96);
    for (auto [a, b] : {std::pair<Vec2, Vec2>{{44, 14}, {26, 4}}, {{76, 14}, {94, 4}}})
        p.Fill(Segment(a, b, 4), kMouseRim);
    MouseBody(p);
    p.Fill(Circle({104, 40}, 6), kWhite);
    p.Fill(Circle({107, 40}, 3.5f), kInk);
    for (float y : {30.f, 44.f, 58.f}) p.Fill(Segment({2, y}, {14, y}, 1.5f), Hex(0x5C6670, 0.7f));
    return p;
}

// Cheering: both arms up, the eye a happy arc.
Picture PaintMouseCheer() {
    Picture p(128, 96);
    for (auto [a, b] : {std::pair<Vec2, Vec2>{{54, 56}, {44, 90}}, {{72, 56}, {80, 90}}}) p.Fill(Segment(a, b, 4), kMouseRim);
    MouseBody(p);
    p.Fill(Intersect(Ring({104, 36}, 6, 2), [](Vec2 q) { return 36 - q.y; }), kInk);
    return p;
}

Picture PaintQuestion() {
    Picture p(64, 64);
    Vec2 c{32, 42};
    // The ring without its lower left quarter, then a stem down from its bottom.
    Sdf hook = Intersect(Ring(c, 14, 4.5f), [c](Vec2 q) { return -std::max(q.y - c.y, q.x - c.x); });
    Sdf mark = Union(Union(hook, Segment(c + Vec2{0, -14}, {32, 20}, 4.5f)), Circle({32, 8}, 5));
    p.FillOutlined(Grow(mark, 3), Hex(0xFFD23F), kInk, 3);
    return p;
}

Picture PaintTriangle() {
    Picture p(64, 64);
    p.FillOutlined(Polygon({{2, 2}, {62, 2}, {32, 62}}), Hex(0x8A6A4A), Hex(0x4E3A26), 3);
    return p;
}

Picture PaintPop() {
    Picture p(128, 128);
    const Vec2 c = p.Centre();
    for (int i = 0; i < 10; ++i) {
        const float a = i * 3.14159265f / 5;
        const Vec2 dir{std::cos(a), std::sin(a)};
        p.Fill(Segment(c + dir * 34, c + dir * 60, 5), i % 2 ? kWhite : Hex(0xE5484D));
    }
    p.Fill(Ring(c, 22, 4), Hex(0xF7A1A4));
    return p;
}

// Two wings side by side, drawn over the bee's back; they flap by squashing.
Picture PaintBeeWings() {
    Picture p(64, 64);
    p.FillOutlined(Ellipse({22, 32}, {16, 28}), Hex(0xFFFFFF, 0.85f), Hex(0x9FB4C8, 0.9f), 3);
    p.FillOutlined(Ellipse({44, 32}, {14, 26}), Hex(0xFFFFFF, 0.85f), Hex(0x9FB4C8, 0.9f), 3);
    return p;
}

Picture PaintStreak() {
    Picture p(16, 64);
    for (int k = 0; k < 3; ++k) p.Fill(Segment({8, 8.f + k}, {8, 56.f - k}, 4.f - k), Hex(0xFFFFFF, 0.25f + 0.2f * k));
    return p;
}

Picture PaintFuseSpark() {
    Picture p(64, 64);
    p.Fill(StarShape(p.Centre(), 30, 12, 8), Hex(0xFF8C1A));
    p.Fill(StarShape(p.Centre(), 18, 8, 6), Hex(0xFFF3B0));
    return p;
}

Picture PaintPortalSwirl() {
    Picture p(128, 128);
    const Vec2 c = p.Centre();
    // Three arcs, each a ring cut to a third of a turn.
    for (int i = 0; i < 3; ++i) {
        const float a = i * 2 * 3.14159265f / 3;
        const Vec2 n{std::cos(a), std::sin(a)};
        p.Fill(Intersect(Ring(c, 24.f + 8 * i, 4), [c, n](Vec2 q) { return -Vec2::Dot(q - c, n); }),
               Hex(0x8E5CF7, 0.8f));
    }
    return p;
}

const std::map<std::string, Picture (*)()>& Painters() {
    static const std::map<std::string, Picture (*)()> painters = {
        {kDisc, PaintDisc},
        {kPlankGrain, PaintPlankGrain}, {kStoneDisc, PaintStoneDisc},
        {kBoulder, PaintBoulder},     {kStick, PaintStick},
        {kCrate, PaintCrate},         {kCrateCorner, PaintCrateCorner},
        {kStar, PaintStar},           {kBag, PaintBag},
        {kBubble, PaintBubble},       {kSpike, PaintSpike},
        {kWind, PaintWind},           {kHatch, PaintHatch},
        {kBalloon, PaintBalloon},     {kDynamite, PaintDynamite},
        {kBlast, PaintBlast},         {kPortal, PaintPortal},
        {kBee, PaintBee},             {kSpring, PaintSpring},
        {kNail, PaintNail},           {kRocket, PaintRocket},
        {kFlame, PaintFlame},         {kRopeLink, PaintRopeLink},
        {kCannonBarrel, PaintCannonBarrel}, {kCannonBase, PaintCannonBase},
        {kIronBall, PaintIronBall},   {kMouse, PaintMouse},
        {kMouseAsleep, PaintMouseAsleep}, {kMouseRun, PaintMouseRun},
        {kMouseCheer, PaintMouseCheer},
        {kQuestion, PaintQuestion},   {kTriangle, PaintTriangle},
        {kPop, PaintPop},             {kBeeWings, PaintBeeWings},
        {kStreak, PaintStreak},       {kFuseSpark, PaintFuseSpark},
        {kPortalSwirl, PaintPortalSwirl},
    };
    return painters;
}

}  // namespace

engine::Texture Get(const std::string& name) {
    engine::TextureCache& cache = engine::TextureCache::Main();
    if (cache.Contains(name)) return cache.Get(name);
    auto painter = Painters().find(name);
    if (painter == Painters().end()) {
        engine::Log(engine::LogLevel::Error, "No level picture named " + name);
        return {};
    }
    Picture picture = painter->second();
    return cache.Register(name, picture.Width(), picture.Height(), picture.Bytes());
}

}  // namespace prefabs::art
