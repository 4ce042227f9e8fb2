#pragma once
// A 3-vector of the stored records: positions and rotations as the scene's placement reads them
// (z 0 in the play field; a rotation is in z), scales, and points of hint lines. Read and written
// with its x, y and z keys.
#include "engine/math/Vec2.h"

namespace foundation {

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(engine::Vec2 v) : x(v.x), y(v.y) {}
    constexpr engine::Vec2 ToVec2() const { return {x, y}; }
    constexpr bool operator==(const Vector3&) const = default;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("x", self.x);
        visit("y", self.y);
        visit("z", self.z);
    }
};

}  // namespace foundation
