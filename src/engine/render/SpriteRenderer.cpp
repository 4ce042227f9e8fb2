#include "engine/render/SpriteRenderer.h"

#include "engine/render/TileCutter.h"
#include "engine/scene/GameObject.h"

namespace engine {

void SpriteRenderer::DrawWorld(WorldCanvas& canvas) {
    if (size.x == 0 || size.y == 0 || color.a <= 0) return;
    Affine toWorld = transform().DrawnLocalToWorld();
    Vec2 origin{-pivot.x * size.x, -pivot.y * size.y};

    // The cell of the texture in canvas UVs, (0,0) top left.
    float tw = texture ? float(texture.Width()) : 1.f, th = texture ? float(texture.Height()) : 1.f;
    Rect cell = source.value_or(Rect{0, 0, tw, th});
    Rect uvCell{cell.x / tw, cell.y / th, cell.width / tw, cell.height / th};
    // From a fraction of the picture (0,0 bottom left, as in the world) to canvas UVs.
    auto toCanvasUv = [&](Vec2 f) {
        if (flipX) f.x = 1 - f.x;
        if (flipY) f.y = 1 - f.y;
        return Vec2{uvCell.x + f.x * uvCell.width, uvCell.y + (1 - f.y) * uvCell.height};
    };

    vertices_.clear();
    indices_.clear();
    const Vec2 corners[4] = {origin, origin + Vec2{size.x, 0}, origin + size, origin + Vec2{0, size.y}};
    if (drawMode == SpriteDrawMode::Simple || tileSize.x <= 0 || tileSize.y <= 0) {
        const Vec2 fractions[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k) vertices_.push_back({toWorld.Apply(corners[k]), color, toCanvasUv(fractions[k])});
        indices_ = {0, 1, 2, 0, 2, 3};
    } else {
        // In tile units, with a tile centred on the rectangle's centre.
        Vec2 centre = origin + size / 2;
        Vec2 tileUv[4];
        for (int k = 0; k < 4; ++k)
            tileUv[k] = {(corners[k].x - centre.x) / tileSize.x + 0.5f, (corners[k].y - centre.y) / tileSize.y + 0.5f};
        const int quad[6] = {0, 1, 2, 0, 2, 3};
        TiledMesh tiles = CutAlongTiles(corners, tileUv, quad);
        for (size_t k = 0; k < tiles.positions.size(); ++k)
            vertices_.push_back({toWorld.Apply(tiles.positions[k]), color, toCanvasUv(tiles.uvs[k])});
        indices_ = std::move(tiles.triangles);
    }
    canvas.Draw(texture, vertices_, indices_);
}

}  // namespace engine
