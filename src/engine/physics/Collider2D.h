#pragma once
// Base of the 2D colliders. A collider moves with the nearest Rigidbody2D on its object or a
// parent; without one it is static. Its shapes follow its object's world scale and its layer is
// its object's layer; both may change at run time. Setters take effect at the next step (or
// the next query), so a collider can be configured right after AddComponent.
#include <optional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/ConvexPiece.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/scene/Transform.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
struct ShapeSet;

// Where a body stands: the world position of its origin and its rotation in degrees.
struct BodyPose {
    Vec2 position;
    float rotation = 0;
};

class Collider2D : public PhysicsComponent {
public:
    ~Collider2D() override;

    bool IsTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // Mass per square metre, for automatic mass.
    float Density() const { return density_; }
    void SetDensity(float density);
    float Friction() const { return friction_; }
    void SetFriction(float friction);
    float Bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset);

    // The body this collider moves with; null while it is static.
    Rigidbody2D* AttachedRigidbody() const { return rigidbody_; }
    // Touching (or, for triggers, overlapping) as of the last step.
    bool IsTouching(const Collider2D* other) const;
    bool OverlapPoint(Vec2 worldPoint) const;
    // World bounding box of the built shapes; empty when there are none.
    Rect Bounds() const;
    // World bounding box of the shapes as the object stands now, built or not; it leaves the
    // simulation untouched, so it may be asked before a step; none for a shapeless collider.
    std::optional<Rect> ShapeBounds() const;
    // Built Box2D shapes: zero for a degenerate collider.
    int ShapeCount() const { return static_cast<int>(fixtures_.size()); }
    // Where the body that carries the shapes stands now (its own static one without a
    // Rigidbody2D); the origin when the collider has no shapes in a world.
    BodyPose CurrentBodyPose() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shapes, mapped by localToBody from this object's local space into the body's frame.
    virtual void BuildShapes(const Affine& localToBody, ShapeSet& out) const = 0;
    // A property that shapes depend on changed: rebuild before the next step.
    void MarkShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class ContactTracker;
    friend class Box2DCallbacks;
    friend float OverlapDepth(const Collider2D&, const BodyPose&, const Collider2D&, const BodyPose&);

    // Mass properties of one fixture per unit of this collider's density.
    struct FixtureMass {
        AreaMoments moments;
        float densityScale = 1;
    };

    // The nearest Rigidbody2D on this object or above that has a body in this world.
    Rigidbody2D* FindRigidbody() const;
    const Transform& BodyTransform() const;
    // Puts the shapes on the right body, rebuilding them.
    void Attach();
    // Takes the shapes out of Box2D; the collider stays as configured.
    void Detach();
    // Places the static body of a collider without a Rigidbody2D where its object is.
    void SyncOwnBody();
    // Wakes the sleeping bodies that a static trigger overlaps, so that they report.
    void WakeRestingOverlaps();
    void Build(b2Body* body);
    void DestroyFixtures();
    void Refilter();

    bool isTrigger_ = false;
    float density_ = 1;
    float friction_ = 0.4f;
    float bounciness_ = 0;
    Vec2 offset_{};

    b2Body* body_ = nullptr;     // carries the fixtures
    b2Body* ownBody_ = nullptr;  // the static body of a collider without a Rigidbody2D
    Rigidbody2D* rigidbody_ = nullptr;
    std::vector<b2Fixture*> fixtures_;
    std::vector<FixtureMass> masses_;  // parallel to fixtures_
    bool needsBuild_ = true;
    int builtLayer_ = 0;
    const Transform* builtParent_ = nullptr;
    Affine builtMap_{};                // the LocalToBodyFrame the shapes were built with
    mutable ListenerCache listeners_;  // of this object
    Vec2 syncedPosition_{};            // of ownBody_, as last given to Box2D
    float syncedRotation_ = 0;
};

}  // namespace engine
