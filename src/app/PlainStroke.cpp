#include "app/PlainStroke.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace app {

namespace {

constexpr float kHeroHalfHeight = 0.67f;  // his centre above what he stands on
constexpr float kHeadsUp = 1.6f;          // the top of the view the heads-up covers

PlainStroke Outline(std::initializer_list<engine::Vec2> points) {
    PlainStroke stroke;
    leveldata::LevelHintLineData line;
    for (engine::Vec2 p : points) line.listPoints.emplace_back(p);
    stroke.lines.listLine.push_back(std::move(line));
    stroke.at = *points.begin();
    return stroke;
}

PlainStroke Box(float x0, float y0, float x1, float y1) {
    PlainStroke stroke = Outline({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}, {x0, y0 + 0.05f}});
    stroke.at = {(x0 + x1) / 2, (y0 + y1) / 2};
    return stroke;
}

// Once around and a little over, so the stroke closes into a round shape.
PlainStroke Ball(engine::Vec2 centre, float radius) {
    constexpr int kSides = 14;
    PlainStroke stroke;
    leveldata::LevelHintLineData line;
    for (int k = 0; k < kSides + 2; ++k) {
        const float a = 6.2831853f * k / kSides;
        line.listPoints.emplace_back(engine::Vec2{centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    stroke.lines.listLine.push_back(std::move(line));
    stroke.at = centre;
    return stroke;
}

// Moved as little as it takes to lie where a finger can draw: inside the view, below the
// heads-up. A player near an edge draws the same shape where there is room.
PlainStroke FittedIn(PlainStroke stroke, const engine::Rect& view) {
    constexpr float kMargin = 0.05f;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const auto& line : stroke.lines.listLine)
        for (const foundation::Vector3& p : line.listPoints) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
            x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
    auto shift = [](float lo, float hi, float min, float max) {
        if (lo < min) return min - lo;
        return hi > max ? std::max(max - hi, min - lo) : 0.f;
    };
    const engine::Vec2 by{shift(x0, x1, view.x + kMargin, view.x + view.width - kMargin),
                          shift(y0, y1, view.y + kMargin, view.y + view.height - kHeadsUp)};
    for (auto& line : stroke.lines.listLine)
        for (foundation::Vector3& p : line.listPoints) p = foundation::Vector3(p.ToVec2() + by);
    stroke.at = stroke.at + by;
    return stroke;
}

// The stroke where the player means it, by the hero and the things near him.
std::optional<PlainStroke> Placed(Trial trial, const PlainStrokeSurroundings& around) {
    const float x = around.hero.x;
    const float feet = around.hero.y - kHeroHalfHeight + 0.05f;
    const float head = around.hero.y + kHeroHalfHeight;
    // Toward the middle of the view, where there is room.
    const float inward = x < around.view.Center().x ? 1.f : -1.f;
    switch (trial) {
        case Trial::Roof:
            return Box(x - 0.9f, head + 1.25f, x + 0.9f, head + 1.5f);
        case Trial::Tent:
            return Outline({{x - 1.1f, feet},
                            {x, head + 0.6f},
                            {x + 1.1f, feet},
                            {x + 0.8f, feet},
                            {x, head + 0.25f},
                            {x - 0.8f, feet}});
        case Trial::WallLeft:
            return Box(x - 0.85f, feet, x - 0.6f, head + 0.6f);
        case Trial::WallRight:
            return Box(x + 0.6f, feet, x + 0.85f, head + 0.6f);
        case Trial::BoxBeside:
            return Box(x - 1.4f, feet, x - 0.8f, feet + 0.6f);
        case Trial::CupBeside:
            return Outline({{x + 0.8f, feet + 0.8f},
                            {x + 0.8f, feet},
                            {x + 1.5f, feet},
                            {x + 1.5f, feet + 0.8f},
                            {x + 1.35f, feet + 0.8f},
                            {x + 1.35f, feet + 0.15f},
                            {x + 0.95f, feet + 0.15f},
                            {x + 0.95f, feet + 0.8f}});
        case Trial::BallAbove:
            return Ball({x, head + 1.0f}, 0.3f);
        case Trial::BallBeside:
            return Ball({x + inward * 0.9f, around.hero.y + 0.3f}, 0.3f);
        case Trial::MiddleBar: {
            const float y = around.view.Center().y;
            return Box(around.view.x + 0.9f, y - 0.15f, around.view.x + around.view.width - 0.9f, y + 0.15f);
        }
        case Trial::CornerBlob: {
            const float cx = inward > 0 ? around.view.x + around.view.width - 0.8f : around.view.x + 0.8f;
            return Ball({cx, around.view.y + around.view.height - kHeadsUp - 0.5f}, 0.45f);
        }
        case Trial::StraightLine:
            return Outline({{x - 0.6f, head + 1.5f}, {x + 0.6f, head + 1.5f}});
        case Trial::ShoulderBall:
        case Trial::RampUnder: {
            if (!around.obstacle) return std::nullopt;
            const engine::Rect& o = *around.obstacle;
            const engine::Vec2 c = o.Center();
            // Its far side from the hero: a push from there sends it toward him.
            const float away = c.x >= x ? 1.f : -1.f;
            if (trial == Trial::ShoulderBall) return Ball({c.x + away * o.width * 0.35f, o.y + o.height + 0.35f}, 0.3f);
            const float under = o.y - 0.15f;
            PlainStroke ramp = Outline(
                {{c.x + away * 0.9f, under}, {c.x + away * 0.9f, under - 0.8f}, {c.x - away * 0.9f, under - 0.8f}});
            ramp.at = {c.x, under};
            return ramp;
        }
        case Trial::BigBlob:
            return Ball({x, head + 1.2f}, 0.75f);
        case Trial::SlopeBeside:
            return Outline({{x + inward * 0.7f, feet},
                            {x + inward * 3.0f, feet},
                            {x + inward * 0.7f, head + 0.3f},
                            {x + inward * 0.7f, feet + 0.05f}});
        case Trial::PillarUnder: {
            if (!around.obstacle) return std::nullopt;
            const engine::Rect& o = *around.obstacle;
            const float top = o.y - 0.12f;
            // Down to his floor when it stands above it; a short prop when it hangs below.
            const float bottom = top - feet > 0.6f ? std::max(feet, top - 3.f) : top - 1.5f;
            return Box(o.Center().x - 0.18f, bottom, o.Center().x + 0.18f, top);
        }
        case Trial::BallOnNearest: {
            if (!around.nearest) return std::nullopt;
            const engine::Rect& n = *around.nearest;
            // Below the heads-up, where a finger can draw.
            const float top = around.view.y + around.view.height - kHeadsUp - 0.35f;
            return Ball({n.Center().x, std::min(n.y + n.height + 1.2f, top)}, 0.35f);
        }
        case Trial::PushBag: {
            if (!around.bag) return std::nullopt;
            const engine::Rect& b = *around.bag;
            // On the bag's far side, leaning over it so that it tips onto it.
            const float toward = b.Center().x >= x ? -1.f : 1.f;
            const float near = toward < 0 ? b.x + b.width + 0.15f : b.x - 0.15f;
            const float base = b.y + 0.02f;
            // No room for it between the bag and the edge of the view.
            const float outer = near - toward * 0.35f;
            if (outer < around.view.x || outer > around.view.x + around.view.width) return std::nullopt;
            PlainStroke slab = Outline({{near, base},
                                        {near - toward * 0.35f, base},
                                        {near - toward * 0.05f, base + 1.6f},
                                        {near + toward * 0.25f, base + 1.6f},
                                        {near, base + 0.05f}});
            slab.at = {near, base};
            return slab;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace

std::optional<PlainStroke> MakePlainStroke(Trial trial, const PlainStrokeSurroundings& around) {
    std::optional<PlainStroke> stroke = Placed(trial, around);
    if (stroke) stroke = FittedIn(std::move(*stroke), around.view);
    return stroke;
}

}  // namespace app
