#pragma once
// Placement of a GameObject relative to its parent: position, z-rotation in degrees, scale.
// A negative scale mirrors. World values are derived on demand by walking up the parents.
// Drawing may show an object somewhere else than it is (physics shows bodies between steps);
// logic always reads the real placement.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

class GameObject;

// 2D affine matrix: [a c tx; b d ty].
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    Affine operator*(const Affine& o) const;
    Affine Inverse() const;
    static Affine Make(Vec2 position, float degrees, Vec2 scale);
};

class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    GameObject* gameObject() const { return owner_; }
    Transform* Parent() const { return parent_; }
    const std::vector<Transform*>& Children() const { return children_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int i) const { return children_.at(i); }
    // First direct child whose object has this name, or nullptr.
    Transform* Find(const std::string& name) const;
    bool IsChildOf(const Transform* ancestor) const;
    int SiblingIndex() const;

    // Reparents. With worldPositionStays the world placement is kept, else the local one.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    Vec2 localPosition{};
    float localRotation = 0;  // degrees, counter-clockwise
    Vec2 localScale{1, 1};

    Vec2 Position() const;
    void SetPosition(Vec2 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 LossyScale() const;
    Affine LocalToWorld() const;
    Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
    Vec2 InverseTransformPoint(Vec2 world) const { return LocalToWorld().Inverse().Apply(world); }
    Vec2 Up() const { return Rotate({0, 1}, Rotation()); }
    Vec2 Right() const { return Rotate({1, 0}, Rotation()); }

    // Shows the object, and its children with it, at this world pose when drawn. It holds until
    // cleared or until code changes the local position or rotation: a move snaps the picture back.
    void SetDrawnPose(Vec2 worldPosition, float worldDegrees);
    void ClearDrawnPose() { drawn_.reset(); }
    // LocalToWorld for drawing: moved along with the nearest drawn pose of this object or above.
    Affine DrawnLocalToWorld() const;

private:
    friend class GameObject;
    friend class Scene;
    void DetachFromParent();

    // The rigid move from the real pose to the drawn one, and the local placement it was made for.
    struct DrawnPose {
        Affine offset;
        Vec2 localPosition;
        float localRotation;
    };

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::optional<DrawnPose> drawn_;
    std::vector<Transform*> children_;
};

}  // namespace engine
