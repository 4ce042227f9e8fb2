#pragma once
// A GPU texture here does not repeat, so a mesh whose UVs run past 0..1 is cut along the
// integer lines of UV space: every piece lies within one tile, and its UVs are taken
// relative to that tile (0..1), which is what a repeating texture would show.
#include <span>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

struct TiledMesh {
    std::vector<Vec2> positions;
    std::vector<Vec2> uvs;  // each within 0..1
    std::vector<int> triangles;
};

// A triangle spanning more tiles than this is left whole with clamped UVs (and a log line):
// a bad mesh must not cost millions of pieces.
constexpr int kMaxTilesPerTriangle = 4096;

// triangles: three indices into positions/uvs each; bad indices are skipped.
TiledMesh CutAlongTiles(std::span<const Vec2> positions, std::span<const Vec2> uvs, std::span<const int> triangles);

}  // namespace engine
