#pragma once
// Splits a concave outline into convex pieces small enough for Box2D polygons.
#include <span>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/ConvexPiece.h"

namespace engine {

// Ear-clips the outline (either winding) and merges neighbouring triangles while the union
// stays convex and has at most maxVertices corners (Hertel-Mehlhorn). Pieces are
// counter-clockwise and not yet cleaned: pass each through CleanConvexPiece before Box2D.
std::vector<std::vector<Vec2>> DecomposeIntoConvexPieces(std::span<const Vec2> outline,
                                                         int maxVertices = kMaxPieceVertices);

}  // namespace engine
