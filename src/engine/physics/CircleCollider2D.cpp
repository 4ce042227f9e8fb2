/*
 * Gives the body one circle at the mapped offset; a negative radius is taken as positive, and an
 * unchanged one causes no rebuild.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

#include "engine/physics/ShapeSet.h"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius = std::fabs(radius);
    if (radius == radius_) return;
    radius_ = radius;
    MarkShapeChanged();
}

void CircleCollider2D::BuildShapes(const Affine& localToBody, ShapeSet& out) const {
    out.circles.push_back({localToBody.Apply(Offset()), radius_ * MaxAxisScale(localToBody)});
}

}  // namespace engine
