#include "items/PlatformTexture.h"

#include "items/PlatformScale.h"

void PlatformTexture::Update() {
    if (!spriteRenderer) return;
    const float w = spriteRenderer->size.x, h = spriteRenderer->size.y;
    // The collider follows every size, a thin one too; the pieces only once they fit.
    if (boxCollider2D) PlatformScale::FitCollider(*boxCollider2D, {w, h});
    if (w < kMinSize || h < kMinSize) return;
    engine::Transform& t = transform();
    // Corners sit a quarter unit in from each edge; the bands are half-unit sprites scaled up.
    switch (shape) {
        case Shape::CircleTopRight: t.localPosition = {w / 2 - 0.25f, h / 2 - 0.25f}; break;
        case Shape::CircleTopLeft: t.localPosition = {0.25f - w / 2, h / 2 - 0.25f}; break;
        case Shape::CircleBottomRight: t.localPosition = {w / 2 - 0.25f, 0.25f - h / 2}; break;
        case Shape::CircleBottomLeft: t.localPosition = {0.25f - w / 2, 0.25f - h / 2}; break;
        case Shape::SquareHorizontal: t.localScale = {2 * w, 2 * h - 1}; break;
        case Shape::SquareVerticle: t.localScale = {2 * w - 1, 2 * h}; break;
    }
}
