/*
 * Runs the Box2D world of one scene and keeps it and the scene's transforms in agreement.
 * Components join and leave lists held here; what they change is marked pending and built in one
 * go before the next step or query. A fixed step takes in outside changes, builds, steps Box2D,
 * writes poses back and only then reports contacts. Fixtures and joints carry pointers to their
 * owners in user data, which is how queries find colliders and how the destruction listener makes
 * owners forget what Box2D frees.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Box2D destroys joints and fixtures along with their bodies; their owners must let go.
class Box2DCallbacks final : public b2DestructionListener {
public:
    explicit Box2DCallbacks(PhysicsWorld& world) : world_(world) {}

    // The owner's joint is remade by BuildPending, which tries every joint with an empty slot;
    // marking the world pending gets it called.
    void SayGoodbye(b2Joint* joint) override {
        if (auto* slot = reinterpret_cast<JointSlot*>(joint->GetUserData().pointer)) slot->joint = nullptr;
        world_.MarkPending();
    }

    // fixtures_ and masses_ run in parallel, so the same index leaves both, and masses_ goes first
    // while the iterator still gives that index. The collider is then marked changed, because it
    // has lost part of its shape.
    void SayGoodbye(b2Fixture* fixture) override {
        auto* collider = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
        if (!collider) return;
        auto& fixtures = collider->fixtures_;
        auto it = std::find(fixtures.begin(), fixtures.end(), fixture);
        if (it == fixtures.end()) return;
        collider->masses_.erase(collider->masses_.begin() + (it - fixtures.begin()));
        fixtures.erase(it);
        collider->MarkShapeChanged();
    }

private:
    PhysicsWorld& world_;
};

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

bool InMask(const Collider2D* collider, uint32_t layerMask) {
    return (layerMask & PhysicsLayer::Mask(collider->gameObject()->layer)) != 0;
}

// Colliders overlapping a shape placed in the world.
class OverlapQuery final : public b2QueryCallback {
public:
    // The shape is held by reference and must outlive the query.
    OverlapQuery(const b2Shape& shape, uint32_t layerMask, bool firstOnly)
        : shape_(shape), layerMask_(layerMask), firstOnly_(firstOnly) {
        // The shape's coordinates are already in world space, so it needs no transform of its own.
        identity_.SetIdentity();
    }

    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = ColliderOf(fixture);
        if (!collider || !InMask(collider, layerMask_)) return true;
        // A collider can have several fixtures, and this keeps it from being listed once for each.
        if (std::find(found.begin(), found.end(), collider) != found.end()) return true;
        // QueryAABB compares bounding boxes only, so the exact shapes are tested here. Returning
        // true goes on to the next fixture.
        if (!b2TestOverlap(&shape_, 0, fixture->GetShape(), 0, identity_, fixture->GetBody()->GetTransform()))
            return true;
        found.push_back(collider);
        return !firstOnly_;
    }

    std::vector<Collider2D*> found;

private:
    const b2Shape& shape_;
    uint32_t layerMask_;
    bool firstOnly_;
    b2Transform identity_;
};

// Takes the first collider that contains the point, in whatever order Box2D's tree offers them,
// and stops the query there.
class PointQuery final : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, uint32_t layerMask) : point_(point), layerMask_(layerMask) {}

    bool ReportFixture(b2Fixture* fixture) override {
        Collider2D* collider = ColliderOf(fixture);
        if (!collider || !InMask(collider, layerMask_) || !fixture->TestPoint(point_)) return true;
        found = collider;
        return false;
    }

    Collider2D* found = nullptr;

private:
    b2Vec2 point_;
    uint32_t layerMask_;
};

class NearestRayHit final : public b2RayCastCallback {
public:
    explicit NearestRayHit(uint32_t layerMask) : layerMask_(layerMask) {}

    // Box2D reports hits in no set order. Returning the fraction cuts the ray off at this hit, so
    // whatever is reported later is nearer and may overwrite it: after hits at 0.6 and then 0.4,
    // the one at 0.4 stays.
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        Collider2D* collider = ColliderOf(fixture);
        if (!collider || !InMask(collider, layerMask_)) return -1;  // look through it
        hit.collider = collider;
        hit.rigidbody = collider->AttachedRigidbody();
        hit.point = ToVec(point);
        hit.normal = ToVec(normal);
        hit.fraction = fraction;
        return fraction;  // only nearer hits from now on
    }

    RaycastHit2D hit;

private:
    uint32_t layerMask_;
};

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene, Vec2 gravity)
    : scene_(scene),
      world_(std::make_unique<b2World>(ToB2(gravity))),
      contacts_(std::make_unique<ContactTracker>(layers_)),
      callbacks_(std::make_unique<Box2DCallbacks>(*this)) {
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(contacts_.get());
    world_->SetDestructionListener(callbacks_.get());
    // The base class hands out box2d_ and ground_, so both are set before any component joins.
    box2d_ = world_.get();
    b2BodyDef groundDef;
    ground_ = world_->CreateBody(&groundDef);
    scene_.AddSystem(this);
    // Components that woke before the world: take them in as if they had just enabled.
    for (Rigidbody2D* rb : scene_.FindObjectsOfType<Rigidbody2D>())
        if (rb->IsActiveAndEnabled()) {
            // Joining calls CreateBody at once for a body, while colliders and joints are only
            // queued for the next build.
            rb->world_ = this;
            AddRigidbody(rb);
        }
    for (Collider2D* c : scene_.FindObjectsOfType<Collider2D>())
        if (c->IsActiveAndEnabled()) {
            c->world_ = this;
            AddCollider(c);
        }
    for (HingeJoint2D* j : scene_.FindObjectsOfType<HingeJoint2D>())
        if (j->IsActiveAndEnabled()) {
            // AddJoint doesn't set world_, and without it the hinge could neither ask for a
            // rebuild nor leave.
            j->world_ = this;
            AddJoint(j);
        }
}

PhysicsWorld::~PhysicsWorld() {
    // Comes first, so that no component can find this world while it is being taken apart.
    scene_.RemoveSystem(this);
    // Box2D frees everything with the world; the components only forget it.
    for (Collider2D* c : colliders_) {
        c->fixtures_.clear();
        c->masses_.clear();
        c->body_ = c->ownBody_ = nullptr;
        c->rigidbody_ = nullptr;
        c->needsBuild_ = true;
        c->world_ = nullptr;
    }
    for (Rigidbody2D* rb : bodies_) {
        rb->transform().ClearDrawnPose();
        rb->body_ = nullptr;
        rb->colliders_.clear();
        rb->constraintJoint_.joint = nullptr;
        rb->world_ = nullptr;
    }
    for (HingeJoint2D* j : joints_) {
        // With the slot and world_ both null, the hinge's destructor won't call into a world that
        // no longer exists.
        j->slot_.joint = nullptr;
        j->world_ = nullptr;
    }
    contacts_->Clear();
    world_->SetContactListener(nullptr);
    world_->SetContactFilter(nullptr);
    world_->SetDestructionListener(nullptr);
    // Freed here instead of with the other members, so the world goes while the contact tracker
    // and the callbacks still exist.
    world_.reset();
}

Vec2 PhysicsWorld::Gravity() const { return ToVec(world_->GetGravity()); }

void PhysicsWorld::SetGravity(Vec2 gravity) {
    // A gravity that isn't finite is ignored and the old one stays.
    if (IsFinite(gravity)) world_->SetGravity(ToB2(gravity));
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    // Nothing to do when the pair is already set as asked, which spares the refiltering below.
    if (layers_.Collide(a, b) == !ignore) return;
    layers_.SetCollide(a, b, !ignore);
    // Box2D keeps the filter's answer for contacts it already has, so the new rule reaches them
    // only through a refilter.
    for (Collider2D* c : colliders_) c->Refilter();
}

void PhysicsWorld::Join(Collider2D* collider) {
    // Joining twice has no effect, so the collider is listed once and a single Leave removes it.
    if (std::find(colliders_.begin(), colliders_.end(), collider) != colliders_.end()) return;
    colliders_.push_back(collider);
    collider->needsBuild_ = true;
    pending_ = true;
}

void PhysicsWorld::Leave(Collider2D* collider) {
    auto it = std::find(colliders_.begin(), colliders_.end(), collider);
    if (it == colliders_.end()) return;
    colliders_.erase(it);
    // Exits go out once Box2D no longer holds the collider, while it is still in memory.
    std::vector<ContactTracker::Event> exits = contacts_->TakePairsOf(collider);
    collider->Detach();
    collider->world_ = nullptr;
    // Gets BuildPending called, which refreshes bodies whose massDirty_ or constraintsDirty_ is
    // set.
    pending_ = true;
    // Comes last, when the collider is off the list and detached, so a listener finds it already
    // gone.
    contacts_->Dispatch(exits);
}

void PhysicsWorld::Join(Rigidbody2D* body) {
    if (std::find(bodies_.begin(), bodies_.end(), body) != bodies_.end()) return;
    bodies_.push_back(body);
    body->CreateBody();
}

void PhysicsWorld::Leave(Rigidbody2D* body) {
    auto it = std::find(bodies_.begin(), bodies_.end(), body);
    if (it == bodies_.end()) return;
    bodies_.erase(it);
    // Box2D takes the colliders' fixtures with the body: their exits go out once it is gone.
    std::vector<ContactTracker::Event> exits;
    // The pairs are gathered while the body still lists its colliders, before DestroyBody takes
    // the fixtures away.
    for (const Collider2D* c : body->colliders_) {
        std::vector<ContactTracker::Event> taken = contacts_->TakePairsOf(c);
        exits.insert(exits.end(), taken.begin(), taken.end());
    }
    body->DestroyBody();
    contacts_->Dispatch(exits);
    body->world_ = nullptr;
    // The colliders lost their fixtures with the body and were marked changed by SayGoodbye; the
    // next sync attaches them again.
    pending_ = true;
}

void PhysicsWorld::Join(HingeJoint2D* joint) {
    if (std::find(joints_.begin(), joints_.end(), joint) != joints_.end()) return;
    joints_.push_back(joint);
    joint->needsBuild_ = true;
    pending_ = true;
}

void PhysicsWorld::Leave(HingeJoint2D* joint) {
    auto it = std::find(joints_.begin(), joints_.end(), joint);
    if (it == joints_.end()) return;
    joints_.erase(it);
    // Must come before world_ is cleared: DestroyJoint reaches Box2D through it, and with a null
    // world_ the joint would stay in the simulation.
    joint->DestroyJoint();
    joint->world_ = nullptr;
}

bool PhysicsWorld::Touching(const Collider2D* a, const Collider2D* b) const { return contacts_->IsTouching(a, b); }

// The order matters: colliders attach first, so a mass refresh in the same pass comes after their
// fixtures, and joints come last, when the bodies they connect are up to date.
void PhysicsWorld::BuildPending() {
    for (Collider2D* c : colliders_)
        if (c->needsBuild_) c->Attach();
    for (Rigidbody2D* rb : bodies_) {
        if (rb->massDirty_) rb->RefreshMass();
        if (rb->constraintsDirty_) rb->RefreshConstraints();
    }
    // An empty slot counts as unbuilt even when no setting changed, so a hinge that waits for a
    // body or lost its joint with one is tried on every pass.
    for (HingeJoint2D* j : joints_)
        if (j->needsBuild_ || !j->slot_.joint) j->Build();
}

// Finds what was changed on transforms and objects without telling the world. It can mark the
// world pending, so it has to run before SyncPending in a step.
void PhysicsWorld::DetectChanges() {
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->body_) continue;
        const Transform& t = rb->transform();
        Vec2 position = t.Position();
        float rotation = t.Rotation();
        // The synced values are what WriteBack last read from the transform, so an exact
        // difference means something else has moved the object since; its pose is then pushed to
        // the body.
        if (position != rb->syncedPosition_ || rotation != rb->syncedRotation_) rb->PushPose(position, rotation);
    }
    for (Collider2D* c : colliders_) {
        if (c->needsBuild_) {
            // SyncPending clears the flag before it builds, so a collider that could not be
            // attached then has to raise it again here to get another try.
            pending_ = true;
            continue;
        }
        const Transform& t = c->transform();
        // The map depends on local placements alone, so a moving body doesn't trigger a rebuild.
        // The parent is compared separately, because a collider can change parents and keep an
        // equal map.
        if (t.Parent() != c->builtParent_ || !SameAffine(LocalToBodyFrame(t, c->BodyTransform()), c->builtMap_)) {
            c->MarkShapeChanged();
            continue;
        }
        // A new layer changes what the collider may touch but not its shape, so refiltering is
        // enough.
        if (c->gameObject()->layer != c->builtLayer_) c->Refilter();
        // A collider with a body of its own isn't covered by the loop over the Rigidbody2Ds above,
        // so its pose is synced here.
        if (c->ownBody_) c->SyncOwnBody();
    }
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        // A body that fell asleep in this step still moved in it.
        if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody || !(body->IsAwake() || rb->wasAwake_))
            continue;
        Transform& t = rb->transform();
        t.SetPosition(ToVec(body->GetPosition()));
        t.SetRotation(body->GetAngle() * kRadToDeg);
        // Read back from the transform instead of copied from Box2D: setting and getting a world
        // pose may round, and DetectChanges would take the difference for an outside move.
        rb->syncedPosition_ = t.Position();
        rb->syncedRotation_ = t.Rotation();
    }
}

void PhysicsWorld::OnFixedStep(float dt) {
    // Written this way round so that a NaN is turned away along with zero and negative steps.
    if (!(dt > 0)) return;
    lastStep_ = dt;
    DetectChanges();
    SyncPending();
    for (Rigidbody2D* rb : bodies_) {
        rb->MarkStepStart();
        rb->BeginMoves(dt);
        // Read before Step, since a body may fall asleep during it; WriteBack and AnyBodyMoving
        // need to know that it moved all the same.
        rb->wasAwake_ = rb->body_ && rb->body_->IsAwake();
    }
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* rb : bodies_) rb->EndMoves();
    WriteBack();
    contacts_->FindKinematicOverlaps(*world_, bodies_);
    // Goes last, outside Step and after the poses are written back. Box2D is locked while it
    // steps, so listeners could not create or destroy bodies from inside it.
    contacts_->DispatchStep();
}

// Box2D also lists contacts whose bounding boxes merely overlap, so each is checked for touching,
// and sensors are left out. Two colliders with several fixtures can appear as more than one pair.
std::vector<std::pair<Collider2D*, Collider2D*>> PhysicsWorld::SolidContacts() const {
    std::vector<std::pair<Collider2D*, Collider2D*>> pairs;
    for (b2Contact* c = world_->GetContactList(); c; c = c->GetNext()) {
        if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
        auto* a = reinterpret_cast<Collider2D*>(c->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<Collider2D*>(c->GetFixtureB()->GetUserData().pointer);
        if (a && b) pairs.emplace_back(a, b);
    }
    return pairs;
}

bool PhysicsWorld::AnyBodyMoving() const {
    // Judged by the latest step's travel, so that kinematic bodies moved by MovePosition (whose
    // velocity lasts only through the step) count. Below Box2D's own rest tolerance a body is
    // on its way to sleep, not moving.
    const float linear = b2_linearSleepTolerance * lastStep_,
                angular = b2_angularSleepTolerance * kRadToDeg * lastStep_;
    // The tolerances are speeds, so times the step they become distances: 0.01 m/s over a step of
    // 0.02 s is 0.0002 m, and 2 degrees per second is 0.04 degrees. A body that moves or turns
    // further counts.
    for (const Rigidbody2D* rb : bodies_) {
        const b2Body* body = rb->body_;
        if (!body || !body->IsEnabled() || body->GetType() == b2_staticBody || !(body->IsAwake() || rb->wasAwake_))
            continue;
        if ((rb->syncedPosition_ - rb->previousPosition_).Length() > linear ||
            std::fabs(rb->syncedRotation_ - rb->previousRotation_) > angular)
            return true;
    }
    return false;
}

void PhysicsWorld::OnBeforeRender(float stepFraction) {
    for (Rigidbody2D* rb : bodies_) rb->ShowBetweenSteps(stepFraction);
}

Collider2D* PhysicsWorld::OverlapPoint(Vec2 point, uint32_t layerMask) {
    if (!IsFinite(point)) return nullptr;
    // Brings in queued changes, but not transforms edited since the last step: DetectChanges looks
    // for those, and it runs in the fixed step only.
    SyncPending();
    PointQuery query(ToB2(point), layerMask);
    b2AABB box;
    // The box only picks candidates and TestPoint decides, so this margin doesn't let near misses
    // through.
    box.lowerBound = ToB2(point - Vec2{kWeldDistance, kWeldDistance});
    box.upperBound = ToB2(point + Vec2{kWeldDistance, kWeldDistance});
    world_->QueryAABB(&query, box);
    return query.found;
}

std::vector<Collider2D*> PhysicsWorld::CircleOverlaps(Vec2 center, float radius, uint32_t layerMask, bool firstOnly) {
    if (!IsFinite(center) || !std::isfinite(radius)) return {};
    // A circle without extent is asked as a point, which yields at most one collider even when all
    // were wanted.
    if (radius <= 0) {
        Collider2D* hit = OverlapPoint(center, layerMask);
        return hit ? std::vector<Collider2D*>{hit} : std::vector<Collider2D*>{};
    }
    SyncPending();
    b2CircleShape circle;
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    OverlapQuery query(circle, layerMask, firstOnly);
    b2AABB box;
    // The centre is already in m_p, so the identity transform gives the box in world coordinates.
    circle.ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
    world_->QueryAABB(&query, box);
    // A member of a local object isn't moved implicitly on return, so without the move the list
    // would be copied.
    return std::move(query.found);
}

std::vector<Collider2D*> PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, uint32_t layerMask) {
    return CircleOverlaps(center, radius, layerMask, false);
}

// Returns the first overlap Box2D comes across, which need not be the one nearest the centre.
Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, uint32_t layerMask) {
    std::vector<Collider2D*> found = CircleOverlaps(center, radius, layerMask, true);
    return found.empty() ? nullptr : found.front();
}

RaycastHit2D PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, uint32_t layerMask) {
    Vec2 unit = direction.Normalized();
    // A direction that normalizes to zero gives no ray, and Box2D requires one with length, so the
    // result is an empty hit.
    if (!IsFinite(origin) || !std::isfinite(distance) || distance <= 0 || unit == Vec2{}) return {};
    SyncPending();
    NearestRayHit callback(layerMask);
    world_->RayCast(&callback, ToB2(origin), ToB2(origin + unit * distance));
    RaycastHit2D hit = callback.hit;
    // The fraction is a share of the whole ray: 0.25 of a distance of 8 is a hit at 2.
    if (hit) hit.distance = hit.fraction * distance;
    return hit;
}

}  // namespace engine
