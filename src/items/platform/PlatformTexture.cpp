#include "items/platform/PlatformTexture.h"

#include "items/platform/PlatformScale.h"

namespace items {

void PlatformTexture::Update() {
    if (!spriteRenderer) return;
    // The collider follows every size, a thin one too; the pieces follow the picture, and only
    // once they fit.
    if (boxCollider2D) PlatformScale::FitCollider(*boxCollider2D, spriteRenderer->size, minColliderCore);
    const auto* platform = spriteRenderer->GetComponent<PlatformScale>();
    const engine::Vec2 shown = platform ? platform->PictureSize() : spriteRenderer->size;
    const float w = shown.x, h = shown.y;
    engine::Transform& t = transform();
    // Too small for the rounded outline (the picture is just appearing): none of it shows yet.
    if (w < kMinSize || h < kMinSize) {
        t.localScale = {0, 0};
        return;
    }
    if (shape != Shape::SquareHorizontal && shape != Shape::SquareVerticle) t.localScale = {1, 1};
    // Corners sit a quarter unit in from each edge; the bands are half-unit sprites scaled up.
    switch (shape) {
        case Shape::CircleTopRight:
            t.localPosition = {w / 2 - 0.25f, h / 2 - 0.25f};
            break;
        case Shape::CircleTopLeft:
            t.localPosition = {0.25f - w / 2, h / 2 - 0.25f};
            break;
        case Shape::CircleBottomRight:
            t.localPosition = {w / 2 - 0.25f, 0.25f - h / 2};
            break;
        case Shape::CircleBottomLeft:
            t.localPosition = {0.25f - w / 2, 0.25f - h / 2};
            break;
        case Shape::SquareHorizontal:
            t.localScale = {2 * w, 2 * h - 1};
            break;
        case Shape::SquareVerticle:
            t.localScale = {2 * w - 1, 2 * h};
            break;
    }
}

}  // namespace items
