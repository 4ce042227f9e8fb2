#pragma once
// A textured rectangle in the world. Simple: the texture stretched over `size`. Tiled: the
// texture repeated every `tileSize`, the tiles centred on the rectangle, so a stretched
// platform keeps its pattern's scale. A negative transform scale mirrors.
#include <optional>

#include "engine/render/WorldRenderer.h"

namespace engine {

enum class SpriteDrawMode { Simple, Tiled };

class SpriteRenderer : public WorldRenderer {
public:
    Texture texture;             // empty: a flat rectangle of `color`
    std::optional<Rect> source;  // texels of the texture (a sheet's cell); all of it when unset
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    Vec2 size{1, 1};         // drawn size, world units
    Vec2 tileSize{1, 1};     // Tiled: world size of one repeat
    Vec2 pivot{0.5f, 0.5f};  // fraction of size from the bottom left; the transform's origin
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;

    float Alpha() const override { return color.a; }
    void SetAlpha(float alpha) override { color.a = alpha; }

    void DrawWorld(WorldCanvas& canvas) override;

private:
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace engine
