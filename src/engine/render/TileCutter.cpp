/*
 * Cuts textured triangles into pieces that each lie inside one unit square of UV space. For a
 * triangle it finds the range of tiles its UVs touch, clips it to one row at a time, then clips
 * that strip to each column and fans what is left back into triangles. UV and position travel
 * together as one corner through every cut, so a new corner sits at the same fraction of the edge
 * in both. Pieces share no vertices: each appends its own corners to the result.
 */
#include "engine/render/TileCutter.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {
namespace {

struct Corner {
    Vec2 uv;
    Vec2 position;
};
using Polygon = std::vector<Corner>;

float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }

// Keeps the part of the polygon on one side of the line uv[axis] = bound. A corner on the
// line is kept once, so no piece gets a doubled corner.
void ClipHalf(const Polygon& in, Polygon& out, int axis, float bound, bool keepAbove) {
    out.clear();
    auto side = [&](const Corner& c) { return keepAbove ? Axis(c.uv, axis) - bound : bound - Axis(c.uv, axis); };
    for (size_t i = 0; i < in.size(); ++i) {
        const Corner& a = in[i];
        const Corner& b = in[(i + 1) % in.size()];
        float sa = side(a), sb = side(b);
        if (sa >= 0) out.push_back(a);
        if ((sa > 0 && sb < 0) || (sa < 0 && sb > 0)) {
            // Signed distances to the line give the crossing point. With u going from 0.75 to 1.75
            // and the part below 1 kept, sa = 0.25 and sb = -0.75, so t = 0.25 and the new corner
            // has u = 1.
            float t = sa / (sa - sb);
            out.push_back({Vec2::Lerp(a.uv, b.uv, t), Vec2::Lerp(a.position, b.position, t)});
        }
    }
}

// The scratch polygon must differ from both others, because ClipHalf clears its output before it
// reads its input.
void ClipSlab(const Polygon& in, Polygon& out, Polygon& scratch, int axis, float lo) {
    ClipHalf(in, scratch, axis, lo, true);
    ClipHalf(scratch, out, axis, lo + 1, false);
}

// Shoelace sum over positions, not UVs; the absolute value makes winding irrelevant.
float TwiceArea(const Polygon& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += Vec2::Cross(p[i].position, p[(i + 1) % p.size()].position);
    return std::abs(a);
}

void Emit(TiledMesh& out, const Polygon& piece, Vec2 tile) {
    int base = static_cast<int>(out.positions.size());
    for (const Corner& c : piece) {
        out.positions.push_back(c.position);
        Vec2 uv = c.uv - tile;
        out.uvs.push_back({std::clamp(uv.x, 0.f, 1.f), std::clamp(uv.y, 0.f, 1.f)});
    }
    // A fan from the first corner is enough because clipping a triangle by straight lines leaves a
    // convex polygon: five corners give three triangles.
    for (int k = 1; k + 1 < static_cast<int>(piece.size()); ++k)
        out.triangles.insert(out.triangles.end(), {base, base + k, base + k + 1});
}

}  // namespace

TiledMesh CutAlongTiles(std::span<const Vec2> positions, std::span<const Vec2> uvs, std::span<const int> triangles) {
    TiledMesh out;
    const int count = static_cast<int>(std::min(positions.size(), uvs.size()));
    Polygon triangle(3), strip, piece, scratch;
    bool warned = false;
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            int index = triangles[t + k];
            if (index < 0 || index >= count) {
                valid = false;
                break;
            }
            triangle[k] = {uvs[index], positions[index]};
            lo = {std::min(lo.x, uvs[index].x), std::min(lo.y, uvs[index].y)};
            hi = {std::max(hi.x, uvs[index].x), std::max(hi.y, uvs[index].y)};
        }
        // One bad index drops the whole triangle; nothing of it has been emitted yet.
        if (!valid || !std::isfinite(lo.x + lo.y + hi.x + hi.y)) continue;
        float i0 = std::floor(lo.x), j0 = std::floor(lo.y);
        // A triangle that ends exactly on a tile line does not enter the next tile: u from 0 to 2
        // gives columns 0 and 1. The max covers zero extent: with every u at 1, ceil - 1 is 0 and
        // is raised back to 1.
        float i1 = std::max(i0, std::ceil(hi.x) - 1), j1 = std::max(j0, std::ceil(hi.y) - 1);
        // Multiplied as floats, before the conversion to int below, so a huge span cannot
        // overflow.
        if ((i1 - i0 + 1) * (j1 - j0 + 1) > float(kMaxTilesPerTriangle)) {
            if (!warned) Log(LogLevel::Warning, "Mesh triangle spans too many texture tiles; drawn stretched");
            warned = true;
            Emit(out, triangle, {i0, j0});
            continue;
        }
        // Counted in whole steps: far from 0 a float tile coordinate plus one is itself.
        const int columns = int(i1 - i0) + 1, rows = int(j1 - j0) + 1;
        for (int row = 0; row < rows; ++row) {
            float j = j0 + float(row);
            ClipSlab(triangle, strip, scratch, 1, j);
            if (strip.size() < 3) continue;
            for (int column = 0; column < columns; ++column) {
                float i = i0 + float(column);
                ClipSlab(strip, piece, scratch, 0, i);
                // Drops pieces that have collapsed to a point or a line, as when the triangle only
                // touches this tile's border.
                if (piece.size() >= 3 && TwiceArea(piece) > 1e-12f) Emit(out, piece, {i, j});
            }
        }
    }
    return out;
}

}  // namespace engine
