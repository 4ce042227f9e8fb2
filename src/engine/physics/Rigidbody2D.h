#pragma once
// A Box2D body for its object and the colliders on it and its children. Its placement is the
// object's world position and rotation; moving the Transform in code teleports the body at the
// next step. Settings may be made at any time; they reach Box2D at once when the body exists.
// Angles are degrees, angular velocity degrees per second.
// A moving body is drawn between its last two step poses, so motion looks even when frames and
// steps do not line up; a body put somewhere by code is drawn there at once.
#include <optional>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsComponent.h"

class b2Body;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class CollisionDetectionMode2D { Discrete, Continuous };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };
enum class ForceMode2D { Force, Impulse };

enum class RigidbodyConstraints2D : unsigned {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezeRotation = 4,
    FreezePosition = 3,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) == static_cast<unsigned>(flag);
}

class Rigidbody2D : public PhysicsComponent {
public:
    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);
    bool IsKinematic() const { return type_ == RigidbodyType2D::Kinematic; }
    void SetIsKinematic(bool kinematic) {
        SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
    }
    float GravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);

    // With automatic mass: the attached colliders' area times density. Otherwise the set mass,
    // with the colliders' distribution for centre and inertia.
    float Mass() const;
    void SetMass(float mass);
    bool UseAutoMass() const { return useAutoMass_; }
    void SetUseAutoMass(bool automatic);
    Vec2 WorldCenterOfMass() const;

    CollisionDetectionMode2D CollisionDetection() const { return detection_; }
    void SetCollisionDetection(CollisionDetectionMode2D mode);
    // Only dynamic bodies are held; a held axis is anchored where the body is.
    RigidbodyConstraints2D Constraints() const { return constraints_; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    float Drag() const { return drag_; }
    void SetDrag(float drag);
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    // Off: the body and its colliders leave the simulation (touching ones get their exits).
    bool Simulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    RigidbodySleepMode2D SleepMode() const { return sleepMode_; }
    void SetSleepMode(RigidbodySleepMode2D mode);

    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    // The body's placement; setting it moves the body and its Transform at once.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);

    // A force acts through the next step; an impulse changes the velocity at once.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Moves through the next step by velocity, pushing what is in the way.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    // How far the latest step moved the body by itself: what a kinematic body it rests on (a
    // moving platform) carried it is left out. 0 for a body that slept through the step.
    float OwnStepTravel() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class HingeJoint2D;
    friend class ContactTracker;

    void CreateBody();
    void DestroyBody();
    void RefreshMass();
    void RefreshConstraints();
    void PushPose(Vec2 position, float rotation);
    void MarkStepStart();
    void ShowBetweenSteps(float stepFraction);
    void BeginMoves(float dt);
    void EndMoves();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool useAutoMass_ = false;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    bool simulated_ = true;
    RigidbodySleepMode2D sleepMode_ = RigidbodySleepMode2D::StartAwake;
    Vec2 velocity_{};            // kept while there is no body
    float angularVelocity_ = 0;  // radians per second, likewise
    float autoMass_ = 0;

    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    JointSlot constraintJoint_;
    mutable ListenerCache listeners_;  // of this object
    Vec2 syncedPosition_{};            // the Transform's placement as last given to or taken from Box2D
    float syncedRotation_ = 0;
    Vec2 previousPosition_{};  // where the latest step started from: drawing moves on from here
    float previousRotation_ = 0;
    std::optional<Vec2> movePosition_;
    std::optional<float> moveRotation_;
    Vec2 velocityBeforeMove_{};
    float angularVelocityBeforeMove_ = 0;
    bool wasAwake_ = false;  // before the step, so a body that falls asleep in it is still written back
    bool massDirty_ = true;
    bool constraintsDirty_ = true;
};

}  // namespace engine
