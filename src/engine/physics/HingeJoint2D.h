#pragma once
// A revolute joint between this object's Rigidbody2D and a connected body, or a point of the
// world when none is connected. The joint angle is the body's turn relative to the connected
// body (or the world) since the joint was made. Changes remake the joint at the next step.
#include "engine/math/Vec2.h"
#include "engine/physics/PhysicsComponent.h"
#include "engine/scene/Object.h"

namespace engine {

class Rigidbody2D;

struct JointAngleLimits2D {
    float min = 0;  // degrees
    float max = 0;
};

struct JointMotor2D {
    float motorSpeed = 0;  // degrees per second
    float maxMotorTorque = 10000;
};

class HingeJoint2D : public PhysicsComponent {
public:
    ~HingeJoint2D() override;

    // Null (or a body that is gone) connects to the world.
    Rigidbody2D* ConnectedBody() const;
    void SetConnectedBody(Rigidbody2D* body);
    // In this object's local space.
    Vec2 Anchor() const { return anchor_; }
    void SetAnchor(Vec2 anchor);
    // In the connected object's local space, or the world's. With automatic configuration it is
    // worked out from Anchor whenever the joint is made, so nothing jumps.
    Vec2 ConnectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vec2 anchor);
    bool AutoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool automatic);
    bool UseLimits() const { return useLimits_; }
    void SetUseLimits(bool use);
    JointAngleLimits2D Limits() const { return limits_; }
    void SetLimits(JointAngleLimits2D limits);
    bool UseMotor() const { return useMotor_; }
    void SetUseMotor(bool use);
    JointMotor2D Motor() const { return motor_; }
    void SetMotor(JointMotor2D motor);
    bool EnableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool enable);

    // The joint is in the simulation (it waits for its bodies otherwise).
    bool IsJoined() const { return slot_.joint != nullptr; }
    float JointAngle() const;
    float JointSpeed() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;

    void Changed();
    void Build();
    void DestroyJoint();

    Ref<Rigidbody2D> connectedBody_;
    Vec2 anchor_{};
    Vec2 connectedAnchor_{};
    bool autoConfigure_ = true;
    bool useLimits_ = false;
    JointAngleLimits2D limits_{};
    bool useMotor_ = false;
    JointMotor2D motor_{};
    bool enableCollision_ = false;

    JointSlot slot_;
    bool needsBuild_ = true;
    bool reportedNoBody_ = false;
};

}  // namespace engine
