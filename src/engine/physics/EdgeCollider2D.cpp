#include "engine/physics/EdgeCollider2D.h"

#include <cmath>

#include "engine/physics/ShapeSet.h"

namespace engine {

EdgeCollider2D::EdgeCollider2D() : points_{{-0.5f, 0}, {0.5f, 0}} {}

void EdgeCollider2D::SetPoints(std::vector<Vec2> points) {
    if (points == points_) return;
    points_ = std::move(points);
    MarkShapeChanged();
}

void EdgeCollider2D::SetEdgeRadius(float radius) {
    radius = std::fabs(radius);
    if (radius == edgeRadius_) return;
    edgeRadius_ = radius;
    MarkShapeChanged();
}

void EdgeCollider2D::BuildShapes(const Affine& localToBody, ShapeSet& out) const {
    // Each piece of the chain is a Box2D edge with a radius: a thin capsule. Pieces too short
    // for Box2D are left out when the shapes are built.
    for (size_t i = 1; i < points_.size(); ++i)
        out.segments.push_back(
            {localToBody.Apply(points_[i - 1] + Offset()), localToBody.Apply(points_[i] + Offset())});
    out.skin = edgeRadius_ * MaxAxisScale(localToBody);
}

}  // namespace engine
