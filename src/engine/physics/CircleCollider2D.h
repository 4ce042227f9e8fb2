#pragma once
// A circle of Radius centred on Offset. Under uneven scale it takes the larger axis.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void BuildShapes(const Affine& localToBody, ShapeSet& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
