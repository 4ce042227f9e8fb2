/*
 * Ties one component to a Box2D body that exists from CreateBody to DestroyBody and survives being
 * switched off in between. Setters keep their value in a field and also hand it to the body if
 * there is one, so values set early reach the body when it is created. Mass and constraint changes
 * are only flagged; RefreshMass has to settle before RefreshConstraints, which anchors at the
 * centre of mass. Drawing blends from the previous pose to the synced one, and BeginMoves and
 * EndMoves bracket a step. Angles are degrees in the interface and radians in Box2D.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsHost.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

b2BodyType BodyTypeOf(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic:
            return b2_kinematicBody;
        case RigidbodyType2D::Static:
            return b2_staticBody;
        default:
            return b2_dynamicBody;
    }
}

// Setters call this before storing anything, so a NaN or infinity leaves the old value in place.
// The text in what completes the warning's sentence.
bool Usable(float value, const char* what, const Rigidbody2D& body) {
    if (std::isfinite(value)) return true;
    Log(LogLevel::Warning,
        std::string("Rigidbody2D on ") + body.Name() + ": ignored a " + what + " that is not a number");
    return false;
}

bool Usable(Vec2 value, const char* what, const Rigidbody2D& body) {
    return Usable(value.x, what, body) && Usable(value.y, what, body);
}

// Unlike the other setters' check, a value that is not finite becomes 0 here instead of keeping
// the old one. Negative damping becomes 0 too: -2 gives 0, 0.5 stays 0.5.
float Damping(float value, const char* what, const Rigidbody2D& body) {
    return Usable(value, what, body) && value > 0 ? value : 0;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->RemoveRigidbody(this);
}

// The first enabling asks the world for a body; later ones find the body that OnDisable left
// behind and only switch it on again.
void Rigidbody2D::OnEnable() {
    if (!body_) {
        if (FindWorld()) world_->AddRigidbody(this);
        return;
    }
    Vec2 position = transform().Position();
    float rotation = transform().Rotation();
    // The transform may have been moved while the body was off. The comparison is exact, so an
    // untouched body is not teleported and keeps its constraint anchor.
    if (position != syncedPosition_ || rotation != syncedRotation_) PushPose(position, rotation);
    MarkStepStart();  // no motion left over from before it was switched off
    body_->SetEnabled(simulated_);
}

void Rigidbody2D::OnDisable() {
    // The body stays, with its velocity and joints, until the component is destroyed.
    if (body_) body_->SetEnabled(false);
}

void Rigidbody2D::OnDestroy() {
    if (world_) world_->RemoveRigidbody(this);
}

// Builds the body from the stored fields, so settings made without a body, and the velocity
// DestroyBody saved, carry over. The synced pose is set first because both the definition and
// MarkStepStart read it.
void Rigidbody2D::CreateBody() {
    b2BodyDef def;
    def.type = BodyTypeOf(type_);
    syncedPosition_ = transform().Position();
    syncedRotation_ = transform().Rotation();
    // Box2D aborts on a body made at a place that is not a number.
    if (!IsFinite(syncedPosition_) || !std::isfinite(syncedRotation_)) {
        Log(LogLevel::Warning,
            "Rigidbody2D on " + Name() + ": its placement is not a number, the body starts at the origin");
        syncedPosition_ = {};
        syncedRotation_ = 0;
    }
    MarkStepStart();
    def.position = ToB2(syncedPosition_);
    def.angle = syncedRotation_ * kDegToRad;
    def.linearVelocity = ToB2(velocity_);
    // Already in radians per second, as SetAngularVelocity and DestroyBody store it, so no
    // conversion belongs here.
    def.angularVelocity = angularVelocity_;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.bullet = detection_ == CollisionDetectionMode2D::Continuous;
    def.fixedRotation = HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation);
    def.allowSleep = sleepMode_ != RigidbodySleepMode2D::NeverSleep;
    def.awake = sleepMode_ != RigidbodySleepMode2D::StartAsleep;
    def.enabled = simulated_ && IsActiveAndEnabled();
    body_ = world_->Box2D().CreateBody(&def);
    // The new body has no fixtures yet, so its mass and the anchor of a held axis cannot be
    // settled here; the flags leave that to RefreshMass and RefreshConstraints.
    massDirty_ = true;
    constraintsDirty_ = true;
    // Colliders already on this object or its children move onto the new body.
    for (Collider2D* c : gameObject()->GetComponentsInChildren<Collider2D>())
        if (c->world_ == world_) c->MarkShapeChanged();
    world_->MarkPending();
}

// Detaches the colliders and saves the velocities before the body goes, since their fixture
// pointers and the body's getters are of no use afterwards. Without a body it does nothing, so a
// second call does no harm.
void Rigidbody2D::DestroyBody() {
    if (!body_) return;
    // Box2D takes the colliders' fixtures with the body; they attach elsewhere if still enabled.
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->masses_.clear();
        c->body_ = nullptr;
        c->rigidbody_ = nullptr;
        c->MarkShapeChanged();
    }
    colliders_.clear();
    transform().ClearDrawnPose();
    velocity_ = ToVec(body_->GetLinearVelocity());
    angularVelocity_ = body_->GetAngularVelocity();
    world_->Box2D().DestroyBody(body_);  // and the joints on it
    body_ = nullptr;
}

// Box2D's SetType recomputes the mass from the fixtures, which would lose a mass set by hand, and
// position holds apply to dynamic bodies only. Both are therefore flagged to be worked out again.
void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (type == type_) return;
    type_ = type;
    if (!body_) return;
    body_->SetType(BodyTypeOf(type));
    massDirty_ = true;
    constraintsDirty_ = true;
    world_->MarkPending();
}

void Rigidbody2D::SetGravityScale(float scale) {
    if (!Usable(scale, "gravity scale", *this)) return;
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

float Rigidbody2D::Mass() const {
    // Pending collider changes are built first, so the automatic mass counts a collider that was
    // only just added or resized.
    if (world_) world_->SyncPending();
    return useAutoMass_ ? autoMass_ : mass_;
}

// Zero and negative masses are raised to 0.0001, so the stored mass is always positive. It takes
// effect only while automatic mass is off.
void Rigidbody2D::SetMass(float mass) {
    if (!Usable(mass, "mass", *this)) return;
    constexpr float kLightest = 0.0001f;
    mass_ = mass > kLightest ? mass : kLightest;
    massDirty_ = true;
    if (world_) world_->MarkPending();
}

void Rigidbody2D::SetUseAutoMass(bool automatic) {
    if (automatic == useAutoMass_) return;
    useAutoMass_ = automatic;
    massDirty_ = true;
    if (world_) world_->MarkPending();
}

Vec2 Rigidbody2D::WorldCenterOfMass() const {
    if (world_) world_->SyncPending();
    return body_ ? ToVec(body_->GetWorldCenter()) : transform().Position();
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
    detection_ = mode;
    if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

// Stops motion on the newly held axes at once and leaves the joint to RefreshConstraints. With
// FreezePositionX a velocity of (3, -2) becomes (0, -2).
void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
    if (constraints == constraints_) return;
    constraints_ = constraints;
    // A held axis stops where it is.
    Vec2 v = Velocity();
    if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
    if (HasConstraint(constraints, RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
    SetVelocity(v);
    if (HasConstraint(constraints, RigidbodyConstraints2D::FreezeRotation)) SetAngularVelocity(0);
    constraintsDirty_ = true;
    if (world_) world_->MarkPending();
}

void Rigidbody2D::SetDrag(float drag) {
    drag_ = Damping(drag, "drag", *this);
    if (body_) body_->SetLinearDamping(drag_);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = Damping(drag, "angular drag", *this);
    if (body_) body_->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::SetSimulated(bool simulated) {
    // The pose pair may date from before the body was switched off; levelling it keeps that old
    // motion from being drawn.
    if (simulated && !simulated_) MarkStepStart();
    simulated_ = simulated;
    if (body_) body_->SetEnabled(simulated && IsActiveAndEnabled());
}

// On an existing body only NeverSleep makes a difference; StartAsleep is read when a body is
// created.
void Rigidbody2D::SetSleepMode(RigidbodySleepMode2D mode) {
    sleepMode_ = mode;
    if (body_) body_->SetSleepingAllowed(mode != RigidbodySleepMode2D::NeverSleep);
}

Vec2 Rigidbody2D::Velocity() const { return body_ ? ToVec(body_->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    if (!Usable(velocity, "velocity", *this)) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

// Both sources are in radians per second, so one conversion to degrees serves either.
float Rigidbody2D::AngularVelocity() const {
    return (body_ ? body_->GetAngularVelocity() : angularVelocity_) * kRadToDeg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    if (!Usable(degreesPerSecond, "angular velocity", *this)) return;
    angularVelocity_ = degreesPerSecond * kDegToRad;
    if (body_) body_->SetAngularVelocity(angularVelocity_);
}

Vec2 Rigidbody2D::Position() const { return body_ ? ToVec(body_->GetPosition()) : transform().Position(); }

// A teleport, unlike MovePosition. The pose is read back from the transform before it is pushed,
// so the synced pose equals exactly what the transform reports and later comparisons see no
// change.
void Rigidbody2D::SetPosition(Vec2 position) {
    if (!Usable(position, "position", *this)) return;
    transform().SetPosition(position);
    if (body_) PushPose(transform().Position(), transform().Rotation());
}

float Rigidbody2D::Rotation() const { return body_ ? body_->GetAngle() * kRadToDeg : transform().Rotation(); }

void Rigidbody2D::SetRotation(float degrees) {
    if (!Usable(degrees, "rotation", *this)) return;
    transform().SetRotation(degrees);
    if (body_) PushPose(transform().Position(), transform().Rotation());
}

// An impulse changes the velocity at once, a force acts over the next step. On a mass of 2, an
// impulse of 6 adds 3 to the speed, while a force of 6 over 0.02 s adds 0.06. Either wakes the
// body; without a body the call is dropped.
void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (!body_ || !Usable(force, "force", *this)) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
    else
        body_->ApplyForceToCenter(ToB2(force), true);
}

// Acting away from the centre of mass also turns the body, which AddForce does not.
void Rigidbody2D::AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode) {
    if (!body_ || !Usable(force, "force", *this) || !Usable(worldPoint, "force position", *this)) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
    else
        body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (!body_ || !Usable(torque, "torque", *this)) return;
    if (mode == ForceMode2D::Impulse)
        body_->ApplyAngularImpulse(torque, true);
    else
        body_->ApplyTorque(torque, true);
}

// Only remembers the target; BeginMoves turns it into a velocity. A second call before the step
// replaces the first.
void Rigidbody2D::MovePosition(Vec2 position) {
    if (Usable(position, "move target", *this)) movePosition_ = position;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (Usable(degrees, "move rotation", *this)) moveRotation_ = degrees;
}

bool Rigidbody2D::IsSleeping() const { return body_ && !body_->IsAwake(); }

// Distance covered in the latest step, less what a touching kinematic body carried it. The first
// such solid contact found decides; without one the plain distance between the two poses is
// returned.
float Rigidbody2D::OwnStepTravel() const {
    if (!body_ || !(body_->IsAwake() || wasAwake_)) return 0;
    for (b2ContactEdge* edge = body_->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        // Box2D lists a contact as soon as the bounding boxes overlap, so being in the list does
        // not yet mean touching.
        if (!contact->IsTouching() || edge->other->GetType() != b2_kinematicBody) continue;
        // Sensors report touching as well, but a trigger carries nothing.
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) continue;
        b2Fixture* otherFixture =
            contact->GetFixtureA()->GetBody() == body_ ? contact->GetFixtureB() : contact->GetFixtureA();
        const auto* collider = reinterpret_cast<const Collider2D*>(otherFixture->GetUserData().pointer);
        const Rigidbody2D* carrier = collider ? collider->rigidbody_ : nullptr;
        if (!carrier) continue;
        // Where the carrier's own step, turn included, would have taken the body.
        const Vec2 onCarrier = Rotate(previousPosition_ - carrier->previousPosition_, -carrier->previousRotation_);
        // The body's old place, taken in the carrier's old frame, is put into its new one. If a
        // carrier at the origin turns from 0 to 90 degrees, a body at (1, 0) would be carried to
        // (0, 1); ending there counts as no travel of its own.
        const Vec2 carried = carrier->syncedPosition_ + Rotate(onCarrier, carrier->syncedRotation_);
        return (syncedPosition_ - carried).Length();
    }
    return (syncedPosition_ - previousPosition_).Length();
}

void Rigidbody2D::Sleep() {
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

// Puts the body at a pose set by code. It uses body_ unchecked, so callers must make sure there is
// one.
void Rigidbody2D::PushPose(Vec2 position, float rotation) {
    if (!IsFinite(position) || !std::isfinite(rotation)) return;  // the body stays where it is
    syncedPosition_ = position;
    syncedRotation_ = rotation;
    MarkStepStart();  // a teleport: nothing to draw in between
    body_->SetTransform(ToB2(position), rotation * kDegToRad);
    // Box2D's SetTransform does not wake a sleeping body, which would otherwise hang at its new
    // place.
    if (type_ != RigidbodyType2D::Static) body_->SetAwake(true);
    if (HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX) ||
        HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY)) {
        constraintsDirty_ = true;  // the anchor moves with it
        world_->MarkPending();
    }
}

// Makes both poses equal, which ShowBetweenSteps reads as no motion to blend.
void Rigidbody2D::MarkStepStart() {
    previousPosition_ = syncedPosition_;
    previousRotation_ = syncedRotation_;
}

// Sets only the drawn pose, not the transform's real one. Going from x = 2 to x = 3, a fraction of
// 0.25 draws the body at 2.25.
void Rigidbody2D::ShowBetweenSteps(float stepFraction) {
    Transform& t = transform();
    bool stepped = previousPosition_ != syncedPosition_ || previousRotation_ != syncedRotation_;
    // Resting, static, out of the simulation, or moved by code since the step: drawn where it is.
    if (!stepped || !body_ || type_ == RigidbodyType2D::Static || !body_->IsEnabled() ||
        t.Position() != syncedPosition_ || t.Rotation() != syncedRotation_) {
        t.ClearDrawnPose();
        return;
    }
    t.SetDrawnPose(Vec2::Lerp(previousPosition_, syncedPosition_, stepFraction),
                   LerpAngle(previousRotation_, syncedRotation_, stepFraction));
}

void Rigidbody2D::BeginMoves(float dt) {
    if (!body_ || dt <= 0) return;
    if (movePosition_) {
        velocityBeforeMove_ = ToVec(body_->GetLinearVelocity());
        body_->SetLinearVelocity(ToB2((*movePosition_ - ToVec(body_->GetPosition())) / dt));
    }
    if (moveRotation_) {
        angularVelocityBeforeMove_ = body_->GetAngularVelocity();
        body_->SetAngularVelocity((*moveRotation_ * kDegToRad - body_->GetAngle()) / dt);
    }
}

// Call after the step. Gives back the velocity from before the move, so the body does not fly on
// at the move's speed, and clears the targets so that each request lasts one step.
void Rigidbody2D::EndMoves() {
    if (!body_) return;
    if (movePosition_) body_->SetLinearVelocity(ToB2(velocityBeforeMove_));
    if (moveRotation_) body_->SetAngularVelocity(angularVelocityBeforeMove_);
    movePosition_.reset();
    moveRotation_.reset();
}

// Adds up the pieces' mass, centre and inertia, then scales to the mass in use. A piece of area 1,
// density 2 and own inertia 1/6 at (3, 0) gives mass 2, centre (3, 0) and centred inertia 18.333 -
// 18 = 0.333; with a set mass of 6 that becomes 1.
void Rigidbody2D::RefreshMass() {
    massDirty_ = false;
    // Summed in double: Box2D's float sums assert on small pieces far from the body's origin.
    double mass = 0, mx = 0, my = 0, inertia = 0;  // inertia about the body origin
    for (const Collider2D* c : colliders_)
        for (const Collider2D::FixtureMass& f : c->masses_) {
            double density = double(c->density_) * f.densityScale;
            double m = density * f.moments.area;
            Vec2 p = f.moments.centroid;
            mass += m;
            mx += m * p.x;
            my += m * p.y;
            // The parallel axis theorem: each piece's inertia about its own centroid is moved to
            // the body origin, so that pieces can be added.
            inertia += density * f.moments.inertia + m * (double(p.x) * p.x + double(p.y) * p.y);
        }
    // Stored before the early return, so Mass() can report it for kinematic and static bodies too.
    autoMass_ = static_cast<float>(mass);
    if (!body_ || type_ != RigidbodyType2D::Dynamic) return;

    double target = useAutoMass_ ? mass : mass_;
    double cx = 0, cy = 0, centred = 0;
    // Without any area there is no centre to divide out: the centre stays at the body origin and
    // the inertia at 0, so torques do not turn the body.
    if (mass > 0) {
        cx = mx / mass;
        cy = my / mass;
        centred = std::max(0.0, inertia - mass * (cx * cx + cy * cy)) * (target / mass);
    }
    b2MassData data;
    data.mass = static_cast<float>(target);  // Box2D makes a massless dynamic body weigh 1
    data.center.Set(static_cast<float>(cx), static_cast<float>(cy));
    data.I = 0;
    if (centred > 0) {
        // Box2D takes inertia about the origin and subtracts m*|c|^2 again in float, asserting
        // that something is left: keep the centred part clear of that rounding.
        double offset = double(data.mass) * (cx * cx + cy * cy);
        // Repeats Box2D's float subtraction and raises the inertia until something is left. With
        // mass 1 at a distance of 1000, an inertia of 0.001 vanishes in 1000000; the next try uses
        // 1, and 1000001 leaves 1.
        for (int attempt = 0; attempt < 8; ++attempt) {
            data.I = static_cast<float>(centred + offset);
            float left = data.I - data.mass * (data.center.x * data.center.x + data.center.y * data.center.y);
            if (left > 0) break;
            centred = std::max(centred * 4, offset * 1e-6 + 1e-12);
        }
    }
    body_->SetMassData(&data);
    if (HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX) ||
        HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY))
        constraintsDirty_ = true;  // anchored at the centre of mass
}

// Rebuilds the hold from scratch. The mass must be up to date, because the joint is anchored at
// the centre of mass and stays there.
void Rigidbody2D::RefreshConstraints() {
    constraintsDirty_ = false;
    if (!body_) return;
    bool freezeRotation = HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation);
    if (body_->IsFixedRotation() != freezeRotation) {
        body_->SetFixedRotation(freezeRotation);  // resets Box2D's mass
        RefreshMass();
        // RefreshMass raises the flag again when an axis is held, but the joint made below already
        // uses the new centre.
        constraintsDirty_ = false;
    }
    b2World& world = world_->Box2D();
    if (constraintJoint_.joint) {
        world.DestroyJoint(constraintJoint_.joint);
        constraintJoint_.joint = nullptr;
    }
    bool holdX = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX);
    bool holdY = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY);
    // Static and kinematic bodies are not moved by forces, so a joint could hold nothing on them.
    if (type_ != RigidbodyType2D::Dynamic || (!holdX && !holdY)) return;
    b2Vec2 anchor = body_->GetWorldCenter();
    // Pinning the centre stops movement on both axes and still lets the body turn, unless
    // FreezeRotation is set as well.
    if (holdX && holdY) {
        b2RevoluteJointDef def;
        def.Initialize(world_->Ground(), body_, anchor);
        // The joint keeps the address of this member, so the component must stay at the same place
        // in memory while the joint exists.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&constraintJoint_);
        constraintJoint_.joint = world.CreateJoint(&def);
    } else {
        // A wheel joint keeps the centre on a line and leaves the turning free.
        b2WheelJointDef def;
        // The axis given is the free one: holding X lets the centre slide along (0, 1), holding Y
        // along (1, 0).
        def.Initialize(world_->Ground(), body_, anchor, holdX ? b2Vec2(0, 1) : b2Vec2(1, 0));
        def.userData.pointer = reinterpret_cast<uintptr_t>(&constraintJoint_);
        constraintJoint_.joint = world.CreateJoint(&def);
    }
}

}  // namespace engine
