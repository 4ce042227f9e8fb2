/*
 * Describes a capsule collider as shapes Box2D can hold. The setters mark the shape as changed
 * just when a value differs, and BuildShapes turns the current size, direction and offset into
 * circles and a polygon in body space.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/ShapeSet.h"

namespace engine {

void CapsuleCollider2D::SetSize(Vec2 size) {
    size = {std::fabs(size.x), std::fabs(size.y)};
    if (size == size_) return;
    size_ = size;
    MarkShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    if (direction == direction_) return;
    direction_ = direction;
    MarkShapeChanged();
}

// Box2D has no capsule: two end circles and the box between their centres. The circles count
// at half density, so the mass is the capsule's own.
void CapsuleCollider2D::BuildShapes(const Affine& localToBody, ShapeSet& out) const {
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    Vec2 scales = AxisScales(localToBody);
    float width = size_.x * scales.x, height = size_.y * scales.y;
    // The default 0.5 by 1 vertical capsule, unscaled, gets radius 0.25 and halfLength 0.5 - 0.25
    // = 0.25.
    float radius = (vertical ? width : height) / 2;
    float halfLength = std::max(0.f, (vertical ? height : width) / 2 - radius);
    Vec2 center = localToBody.Apply(Offset());
    Vec2 axis = localToBody.ApplyVector(vertical ? Vec2{0, 1} : Vec2{1, 0}).Normalized();
    // Also covers a transform that flattens the axis to nothing, where no box could be oriented.
    if (halfLength <= 0 || axis == Vec2{}) {
        out.circles.push_back({center, radius});
        return;
    }
    Vec2 along = axis * halfLength;
    // The axis turned a quarter counter-clockwise, which makes the corner order below
    // counter-clockwise for either direction.
    Vec2 across = Vec2{-axis.y, axis.x} * radius;
    out.circles.push_back({center + along, radius, 0.5f});
    out.circles.push_back({center - along, radius, 0.5f});
    out.polygons.push_back(
        {center - along - across, center + along - across, center + along + across, center - along + across});
}

}  // namespace engine
