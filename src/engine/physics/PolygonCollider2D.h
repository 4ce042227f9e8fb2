#pragma once
// One or more closed outlines (paths), each in either winding and concave if need be: a path is
// split into convex pieces of at most 8 corners. Paths are separate solids; they make no holes.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
public:
    int PathCount() const { return static_cast<int>(paths_.size()); }
    void SetPathCount(int count);
    const std::vector<Vec2>& GetPath(int index) const;
    void SetPath(int index, std::vector<Vec2> points);
    // Path 0, for the common single outline.
    const std::vector<Vec2>& Points() const { return GetPath(0); }
    void SetPoints(std::vector<Vec2> points);
    int TotalPointCount() const;
    // The convex pieces, in this object's local space (before Offset and scale).
    const std::vector<std::vector<Vec2>>& Pieces() const { return pieces_; }

protected:
    void BuildShapes(const Affine& localToBody, ShapeSet& out) const override;

private:
    void Decompose();

    std::vector<std::vector<Vec2>> paths_;
    std::vector<std::vector<Vec2>> pieces_;
};

}  // namespace engine
