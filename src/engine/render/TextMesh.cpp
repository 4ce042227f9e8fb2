/*
 * Draws a line of text as one textured quad: the text is rasterized at the pixel height it has on
 * screen, then the quad is sized back in world units.
 */
#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

void TextMesh::DrawWorld(WorldCanvas& canvas) {
    if (text.empty() || characterSize <= 0 || color.a <= 0) return;
    // White, so that the vertex colour alone tints the text and a fade keeps asking for the same
    // style.
    TextStyle style{font, static_cast<int>(std::lround(characterSize * canvas.PixelsPerUnit())), Color::White()};
    Texture line = canvas.canvas().TextTexture(text, style);
    if (!line) return;
    // The line's texture is as tall as the font's height; scale it to characterSize.
    float unitsPerTexel = characterSize / float(line.Height());
    Vec2 size{line.Width() * unitsPerTexel, characterSize};
    Vec2 origin{-anchor.x * size.x, -anchor.y * size.y};
    Affine toWorld = transform().DrawnLocalToWorld();
    // V is 1 at the bottom corners because texture rows run from the top.
    Vertex v[4] = {{toWorld.Apply(origin), color, {0, 1}},
                   {toWorld.Apply(origin + Vec2{size.x, 0}), color, {1, 1}},
                   {toWorld.Apply(origin + size), color, {1, 0}},
                   {toWorld.Apply(origin + Vec2{0, size.y}), color, {0, 0}}};
    const int quad[6] = {0, 1, 2, 0, 2, 3};
    canvas.Draw(line, v, quad);
}

}  // namespace engine
