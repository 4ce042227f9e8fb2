/*
 * Keeps a hinge's settings and makes a Box2D revolute joint from them. Setters store a value and
 * call Changed, which marks the joint stale and asks the host for a build; Build then replaces the
 * old joint, or leaves the hinge waiting while a body is missing. The slot is null whenever no
 * joint exists, and its address travels in the joint's user data so that the world can empty it
 * when Box2D destroys the joint along with a body. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/HingeJoint2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsHost.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Box2D takes any number and a NaN in a joint spreads through the whole world.
bool Usable(std::initializer_list<float> values, const char* what, const HingeJoint2D& joint) {
    // Infinities are refused as well as NaN. On false the setters return before storing, so the
    // previous value stays in force.
    for (float value : values)
        if (!std::isfinite(value)) {
            Log(LogLevel::Warning, "HingeJoint2D on " + joint.Name() + ": ignored a " + what + " that is not a number");
            return false;
        }
    return true;
}

}  // namespace

HingeJoint2D::~HingeJoint2D() {
    // Leaving the world nulls world_, so after a disable this does nothing; otherwise it keeps the
    // world from holding a dangling pointer.
    if (world_) world_->RemoveJoint(this);
}

Rigidbody2D* HingeJoint2D::ConnectedBody() const { return connectedBody_.Get(); }

void HingeJoint2D::SetConnectedBody(Rigidbody2D* body) {
    connectedBody_ = body;
    Changed();
}

void HingeJoint2D::SetAnchor(Vec2 anchor) {
    if (!Usable({anchor.x, anchor.y}, "anchor", *this)) return;
    anchor_ = anchor;
    Changed();
}

void HingeJoint2D::SetConnectedAnchor(Vec2 anchor) {
    if (!Usable({anchor.x, anchor.y}, "connected anchor", *this)) return;
    connectedAnchor_ = anchor;
    Changed();
}

void HingeJoint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
    autoConfigure_ = automatic;
    Changed();
}

void HingeJoint2D::SetUseLimits(bool use) {
    useLimits_ = use;
    Changed();
}

void HingeJoint2D::SetLimits(JointAngleLimits2D limits) {
    if (!Usable({limits.min, limits.max}, "limit", *this)) return;
    // Limits given as 30 to -10 become -10 to 30.
    if (limits.min > limits.max) std::swap(limits.min, limits.max);
    limits_ = limits;
    Changed();
}

void HingeJoint2D::SetUseMotor(bool use) {
    useMotor_ = use;
    Changed();
}

void HingeJoint2D::SetMotor(JointMotor2D motor) {
    if (!Usable({motor.motorSpeed, motor.maxMotorTorque}, "motor setting", *this)) return;
    motor.maxMotorTorque = std::max(0.f, motor.maxMotorTorque);
    motor_ = motor;
    Changed();
}

void HingeJoint2D::SetEnableCollision(bool enable) {
    enableCollision_ = enable;
    Changed();
}

float HingeJoint2D::JointAngle() const {
    // The cast holds because Build puts nothing but revolute joints in the slot. Without a joint
    // the angle reads 0.
    auto* joint = static_cast<b2RevoluteJoint*>(slot_.joint);
    return joint ? joint->GetJointAngle() * kRadToDeg : 0;
}

float HingeJoint2D::JointSpeed() const {
    auto* joint = static_cast<b2RevoluteJoint*>(slot_.joint);
    return joint ? joint->GetJointSpeed() * kRadToDeg : 0;
}

void HingeJoint2D::OnEnable() {
    if (FindWorld()) world_->AddJoint(this);
}

void HingeJoint2D::OnDisable() {
    if (world_) world_->RemoveJoint(this);
}

void HingeJoint2D::Changed() {
    needsBuild_ = true;
    if (world_) world_->MarkPending();
}

void HingeJoint2D::DestroyJoint() {
    // Box2D doesn't call its destruction listener for a joint destroyed directly, so the slot is
    // emptied here by hand.
    if (slot_.joint && world_) world_->Box2D().DestroyJoint(slot_.joint);
    slot_.joint = nullptr;
}

void HingeJoint2D::Build() {
    DestroyJoint();
    Rigidbody2D* own = GetComponent<Rigidbody2D>();
    // needsBuild_ stays set on this way out, so later builds try again. A missing Rigidbody2D is
    // reported once, and again only after one has been there in between.
    if (!own || !own->body_) {
        if (!own && !reportedNoBody_)
            Log(LogLevel::Warning, "HingeJoint2D on " + Name() + " has no Rigidbody2D on its object to turn");
        reportedNoBody_ = !own;
        return;  // waits for the body
    }
    Rigidbody2D* connected = connectedBody_.Get();
    if (connected && !connected->body_) return;  // waits for the body
    b2Body* bodyA = connected ? connected->body_ : world_->Ground();
    b2Body* bodyB = own->body_;
    if (bodyA == bodyB) {
        Log(LogLevel::Warning, "HingeJoint2D on " + Name() + " is connected to its own body");
        needsBuild_ = false;
        return;
    }
    needsBuild_ = false;

    // Box2D bodies have no scale, so it is applied to the anchor: (0.5, 0) on an object scaled by
    // 2 becomes (1, 0).
    b2Vec2 anchorB = ToB2(LocalToBodyFrame(transform(), own->transform()).Apply(anchor_));
    b2Vec2 anchorA;
    if (autoConfigure_) {
        // Goes through the world at the current poses, so both anchors name the same point and the
        // joint starts without a pull.
        anchorA = bodyA->GetLocalPoint(bodyB->GetWorldPoint(anchorB));
        // Stored back with the connected body's scale undone, so ConnectedAnchor returns it in the
        // space its setter takes.
        connectedAnchor_ =
            connected ? LocalToBodyFrame(connected->transform(), connected->transform()).Inverse().Apply(ToVec(anchorA))
                      : ToVec(anchorA);
    } else {
        anchorA =
            ToB2(connected ? LocalToBodyFrame(connected->transform(), connected->transform()).Apply(connectedAnchor_)
                           : connectedAnchor_);
    }

    b2RevoluteJointDef def;
    def.bodyA = bodyA;
    def.bodyB = bodyB;
    def.localAnchorA = anchorA;
    def.localAnchorB = anchorB;
    // The present relative angle becomes zero: bodies at 0.2 and 0.5 radians give a reference of
    // 0.3. Every rebuild therefore resets the joint angle, and the limits count from the new pose.
    def.referenceAngle = bodyB->GetAngle() - bodyA->GetAngle();
    def.enableLimit = useLimits_;
    def.lowerAngle = limits_.min * kDegToRad;
    def.upperAngle = limits_.max * kDegToRad;
    def.enableMotor = useMotor_;
    def.motorSpeed = motor_.motorSpeed * kDegToRad;
    def.maxMotorTorque = motor_.maxMotorTorque;
    def.collideConnected = enableCollision_;
    // Box2D keeps this address, so the component must stay where it is in memory while joined.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&slot_);
    slot_.joint = world_->Box2D().CreateJoint(&def);
}

}  // namespace engine
