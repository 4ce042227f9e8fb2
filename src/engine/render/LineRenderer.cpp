/*
 * Turns a list of points into one batch of flat-coloured triangles. DrawWorld brings the points
 * into world space, then walks them, adding a rectangle for each stretch with AddSegment and a
 * disc at each point with AddDisc. The discs fill the gaps at corners and round off the ends. Both
 * helpers append to the shared vertex and index arrays, which DrawWorld empties first.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

void LineRenderer::AddDisc(Vec2 centre, float radius, Color color, int segments) {
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back({centre, color, {}});
    for (int k = 0; k < segments; ++k) {
        float a = 2 * 3.14159265f * k / segments;
        vertices_.push_back({centre + Vec2{std::cos(a), std::sin(a)} * radius, color, {}});
    }
    // The modulo closes the fan: with 6 segments the last triangle is base, base + 6, base + 1.
    for (int k = 0; k < segments; ++k)
        indices_.insert(indices_.end(), {base, base + 1 + k, base + 1 + (k + 1) % segments});
}

void LineRenderer::AddSegment(Vec2 a, Vec2 b, float half, Color ca, Color cb) {
    Vec2 d = (b - a).Normalized();
    // Points that coincide give no direction to widen along; the disc at the point still marks it.
    if (d == Vec2{}) return;
    Vec2 n{-d.y * half, d.x * half};
    int base = static_cast<int>(vertices_.size());
    vertices_.push_back({a + n, ca, {}});
    vertices_.push_back({b + n, cb, {}});
    vertices_.push_back({b - n, cb, {}});
    vertices_.push_back({a - n, ca, {}});
    indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void LineRenderer::DrawWorld(WorldCanvas& canvas) {
    if (points.empty() || width <= 0 || (startColor.a <= 0 && endColor.a <= 0)) return;
    std::vector<Vec2> path = points;
    if (!useWorldSpace) {
        Affine toWorld = transform().DrawnLocalToWorld();
        for (Vec2& p : path) p = toWorld.Apply(p);
    }
    bool closed = loop && path.size() > 2;
    if (closed) path.push_back(path.front());

    float total = 0;
    for (size_t i = 1; i < path.size(); ++i) total += Vec2::Distance(path[i - 1], path[i]);
    // Taken after the points are transformed, so the object's scale moves the points but does not
    // thicken the line.
    float half = width / 2;
    // Enough sides that the joins look round at this zoom.
    int segments = std::clamp(static_cast<int>(half * canvas.PixelsPerUnit()), 6, 24);

    vertices_.clear();
    indices_.clear();
    float run = 0;
    Color previous = startColor;
    for (size_t i = 0; i < path.size(); ++i) {
        if (i > 0) run += Vec2::Distance(path[i - 1], path[i]);
        // Points at 0, 1 and 4 along a line get blends of 0, 0.25 and 1. A zero total, as with a
        // single point, would divide by zero, so it keeps startColor.
        Color c = Color::Lerp(startColor, endColor, total > 0 ? run / total : 0);
        if (i > 0) AddSegment(path[i - 1], path[i], half, previous, c);
        if (!(closed && i + 1 == path.size())) AddDisc(path[i], half, c, segments);  // the first point's again
        previous = c;
    }
    canvas.Draw(Texture{}, vertices_, indices_);
}

}  // namespace engine
