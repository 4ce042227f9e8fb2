/*
 * Fits a group of turned pieces into a widget by measuring their common box, then drawing each
 * through one shared scale and shift.
 */
#include "engine/ui/Collage.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UIPainter.h"

namespace engine {

Rect Collage::Bounds() const {
    if (pieces.empty()) return {};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const CollagePiece& piece : pieces) {
        const float r = piece.degrees * kDegToRad;
        const float cs = std::abs(std::cos(r)), sn = std::abs(std::sin(r));
        // Half extents of the upright box around the turned piece: a 4 by 2 piece at 90 degrees
        // gives 1 and 2.
        const Vec2 half{(piece.size.x * cs + piece.size.y * sn) / 2, (piece.size.x * sn + piece.size.y * cs) / 2};
        lo = {std::min(lo.x, piece.centre.x - half.x), std::min(lo.y, piece.centre.y - half.y)};
        hi = {std::max(hi.x, piece.centre.x + half.x), std::max(hi.y, piece.centre.y + half.y)};
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Collage::Draw(UIPainter& painter, const UIPose& pose) {
    const Rect bounds = Bounds();
    // Also covers having no pieces, and keeps the divisions below from dividing by zero.
    if (bounds.width <= 0 || bounds.height <= 0) return;
    // The smaller ratio keeps proportions: a 2 by 4 box in a 100 by 100 rectangle scales by 25.
    const float scale = std::min(pose.rect.width / bounds.width, pose.rect.height / bounds.height);
    const Affine fit = Affine::Make(pose.rect.Center() - bounds.Center() * scale, 0, {scale, scale});
    for (const CollagePiece& piece : pieces) {
        if (!piece.texture) continue;
        // Centred on the origin so that the rotation turns the piece about its own centre.
        const UIPose at{{-piece.size.x / 2, -piece.size.y / 2, piece.size.x, piece.size.y},
                        pose.toCanvas * fit * Affine::Make(piece.centre, piece.degrees, {1, 1})};
        painter.DrawRect(
            piece.texture, at, at.rect,
            Color{piece.tint.r * color.r, piece.tint.g * color.g, piece.tint.b * color.b, piece.tint.a * color.a});
    }
}

}  // namespace engine
