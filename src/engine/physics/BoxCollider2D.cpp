/*
 * Describes a box as one four-cornered polygon in the body's frame; the setters only mark the
 * shape stale, and BuildShapes reads the new values later.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

#include "engine/physics/ShapeSet.h"

namespace engine {

void BoxCollider2D::SetSize(Vec2 size) {
    size = {std::fabs(size.x), std::fabs(size.y)};
    if (size == size_) return;
    size_ = size;
    MarkShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
    radius = std::fabs(radius);
    if (radius == edgeRadius_) return;
    edgeRadius_ = radius;
    MarkShapeChanged();
}

void BoxCollider2D::BuildShapes(const Affine& localToBody, ShapeSet& out) const {
    Vec2 h = size_ / 2;
    Vec2 o = Offset();
    out.polygons.push_back({localToBody.Apply(o + Vec2{-h.x, -h.y}), localToBody.Apply(o + Vec2{h.x, -h.y}),
                            localToBody.Apply(o + Vec2{h.x, h.y}), localToBody.Apply(o + Vec2{-h.x, h.y})});
    // The skin is one number for all sides, so uneven scale cannot stretch it per axis.
    out.skin = edgeRadius_ * MaxAxisScale(localToBody);
}

}  // namespace engine
