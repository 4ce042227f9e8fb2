#pragma once
// The fill looks of drawn shapes. Each level picks one (the play state's drawStyle) and every
// shape of that level is filled with its tile, one tile per world unit (the fill mesh's UVs are
// its world positions), and outlined in the material's darker colour.
//
// The tiles are painted in code: seamless in both directions, deterministic, opaque RGBA.
// Any index is accepted: out of 0..kCount-1 it wraps around (so -1 is the last material).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/TextureCache.h"

namespace drawing {

class DrawMaterials {
public:
    static constexpr int kCount = 10;      // the game picks from Constant::MAX_DRAW of them
    static constexpr int kTileSize = 128;  // texels a side: 80 to 160 screen pixels a world unit

    // The index a material is stored under: `index` modulo kCount, never negative.
    static int Wrap(int index);

    // The texture's name in the cache, e.g. "DrawMaterial_Wood".
    static std::string TextureName(int index);
    // The closed outline of a placed shape and the stroke while drawing.
    static engine::Color OutlineColor(int index);
    // The tile's dominant colour: a flat stand-in where the tile can't be drawn, and for
    // effects that should match the shape. The fill mesh itself keeps white vertex colours.
    static engine::Color FillColor(int index);

    // The pattern itself, unfiltered, at tile coordinates: u to the right, v down the tile, one
    // tile a unit, repeating every whole unit. For effects that take the fill's colour at a
    // point of a shape (u = x, v = -y in world units).
    static engine::Color ColorAt(int index, float u, float v);

    // The tile: kTileSize rows, top first, 4 bytes a texel (R G B A), each the mean of a few
    // ColorAt samples across the texel.
    static std::vector<uint8_t> Pixels(int index);

    // Paints every tile and registers it under its TextureName (replacing an older one).
    static void Register(engine::TextureCache& cache);
    // The tile of one material from the cache, painted and registered first if it is not there.
    static engine::Texture Tile(engine::TextureCache& cache, int index);
};

}  // namespace drawing
