#pragma once
// An open chain through Points (offset by Offset), thickened by EdgeRadius on every side. It has
// no area, so it adds no mass.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
public:
    EdgeCollider2D();

    const std::vector<Vec2>& Points() const { return points_; }
    // Pieces shorter than 5 mm are left out.
    void SetPoints(std::vector<Vec2> points);
    int PointCount() const { return static_cast<int>(points_.size()); }
    float EdgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float radius);

protected:
    void BuildShapes(const Affine& localToBody, ShapeSet& out) const override;

private:
    std::vector<Vec2> points_;
    float edgeRadius_ = 0;
};

}  // namespace engine
