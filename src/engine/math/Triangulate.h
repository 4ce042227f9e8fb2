#pragma once
// Ear-clipping triangulation of a polygon outline, for filled meshes and convex decomposition.
#include <array>
#include <span>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

// Triangulates an outline given in either winding. Returns index triples into `outline`, each
// counter-clockwise. Points equal to their predecessor are skipped; for the n points left, the
// result has n - 2 triangles (none when n < 3 or a point is not finite). Never hangs: self-crossing or collinear
// outlines still end, with overlapping or zero-area triangles where no proper ear exists.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> outline);

// Signed area: positive for counter-clockwise outlines.
double SignedArea(std::span<const Vec2> outline);

}  // namespace engine
