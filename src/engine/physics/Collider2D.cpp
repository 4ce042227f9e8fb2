/*
 * Turns a collider's settings and its object's place in the scene into Box2D fixtures, carried by
 * a Rigidbody2D's body or by a static body of its own. Setters store a value, set a flag and
 * notify the world; Attach later chooses the body, and Build fills fixtures_ and masses_ in step.
 * OverlapPoint and Bounds sync pending changes before they read the fixtures, while ShapeBounds
 * works from the transforms alone. Detach undoes Attach but keeps the settings, so the collider
 * can be attached again.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/PhysicsHost.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeSet.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// NaN, infinity and -2 all become 0 with a warning, while 0 itself passes. SetFriction and
// SetBounciness compare the cleaned value, so a NaN is never stored, where it would differ from
// itself on each later call.
float NonNegative(float value, const char* what, const Collider2D& collider) {
    if (std::isfinite(value) && value >= 0) return value;
    Log(LogLevel::Warning, std::string("Collider2D on ") + collider.Name() + ": " + what + " " + std::to_string(value) +
                               " is not a non-negative number, using 0");
    return 0;
}

// Wakes the dynamic bodies whose shapes overlap one fixture. Box2D updates no contact in which
// neither body is awake, and a static body never is.
class WakeOverlapping final : public b2QueryCallback {
public:
    explicit WakeOverlapping(b2Fixture* fixture) : fixture_(fixture) {}

    bool ReportFixture(b2Fixture* other) override {
        b2Body* body = other->GetBody();
        if (body->GetType() != b2_dynamicBody || body->IsAwake() || !body->IsEnabled()) return true;
        // QueryAABB goes by enlarged broad-phase boxes, so the exact test keeps bodies that are
        // merely near asleep. Child 0 is enough because polygons, circles and edges have one child
        // each.
        if (b2TestOverlap(fixture_->GetShape(), 0, other->GetShape(), 0, fixture_->GetBody()->GetTransform(),
                          body->GetTransform()))
            body->SetAwake(true);
        return true;
    }

private:
    b2Fixture* fixture_;
};

}  // namespace

// Fixtures hold a raw pointer to their collider as user data, which the contact callbacks cast
// back, so none may outlive it in the world.
Collider2D::~Collider2D() {
    if (world_) world_->RemoveCollider(this);
}

void Collider2D::SetIsTrigger(bool trigger) {
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    MarkShapeChanged();
}

void Collider2D::SetDensity(float density) {
    density_ = NonNegative(density, "density", *this);
    // Density only weighs: the shapes stay.
    if (rigidbody_) rigidbody_->massDirty_ = true;
    if (world_) world_->MarkPending();
}

void Collider2D::SetFriction(float friction) {
    friction = NonNegative(friction, "friction", *this);
    if (friction == friction_) return;
    friction_ = friction;
    MarkShapeChanged();
}

void Collider2D::SetBounciness(float bounciness) {
    bounciness = NonNegative(bounciness, "bounciness", *this);
    if (bounciness == bounciness_) return;
    bounciness_ = bounciness;
    MarkShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
    if (offset == offset_) return;
    offset_ = offset;
    MarkShapeChanged();
}

void Collider2D::MarkShapeChanged() {
    needsBuild_ = true;
    if (world_) world_->MarkPending();
}

bool Collider2D::IsTouching(const Collider2D* other) const { return world_ && world_->IsTouching(this, other); }

// Syncing first lets changes made since the last step count. Box2D edges contain no points, so a
// collider made only of segments gives false wherever the point lies.
bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
    if (world_) world_->SyncPending();
    return std::any_of(fixtures_.begin(), fixtures_.end(),
                       [&](b2Fixture* f) { return f->TestPoint(ToB2(worldPoint)); });
}

// Box2D takes the angle from a stored sine and cosine, so it comes back between -180 and 180
// degrees: a body turned by 270 reports -90.
BodyPose Collider2D::CurrentBodyPose() const {
    if (!body_) return {};
    const b2Transform& t = body_->GetTransform();
    return {{t.p.x, t.p.y}, t.q.GetAngle() * kRadToDeg};
}

Rect Collider2D::Bounds() const {
    if (world_) world_->SyncPending();
    if (fixtures_.empty()) return {};
    // From the shapes, not Box2D's broad-phase boxes: a body out of the simulation has none.
    auto shapeBox = [](b2Fixture* f) {
        b2AABB box;
        f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
        return box;
    };
    b2AABB box = shapeBox(fixtures_.front());
    for (b2Fixture* f : fixtures_) box.Combine(shapeBox(f));
    return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
            box.upperBound.y - box.lowerBound.y};
}

std::optional<Rect> Collider2D::ShapeBounds() const {
    const Rigidbody2D* rb = FindRigidbody();
    const Transform& body = rb ? rb->transform() : transform();
    ShapeSet shapes;
    BuildShapes(LocalToBodyFrame(transform(), body), shapes);
    const Affine toWorld = Affine::Make(body.Position(), body.Rotation(), {1, 1});
    // Inverted infinities let the first point set all four sides; with no shapes the box stays
    // inverted and the answer is none. A circle at (2, 3) of radius 0.5, with the body unrotated
    // at the origin, gives lo (1.5, 2.5) and hi (2.5, 3.5), returned as that lower corner and a
    // size of 1 by 1.
    Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    auto add = [&](Vec2 at, float reach) {
        const Vec2 p = toWorld.Apply(at);
        lo = {std::min(lo.x, p.x - reach), std::min(lo.y, p.y - reach)};
        hi = {std::max(hi.x, p.x + reach), std::max(hi.y, p.y + reach)};
    };
    // Rounded as Build rounds them.
    const float skin = (std::isfinite(shapes.skin) && shapes.skin > 0 ? shapes.skin : 0) + b2_polygonRadius;
    for (const auto& polygon : shapes.polygons)
        for (Vec2 v : polygon) add(v, skin);
    for (const auto& circle : shapes.circles) add(circle.center, circle.radius);
    for (const auto& segment : shapes.segments) {
        add(segment.a, skin);
        add(segment.b, skin);
    }
    if (!(lo.x <= hi.x && lo.y <= hi.y)) return std::nullopt;
    return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void Collider2D::OnEnable() {
    if (FindWorld()) world_->AddCollider(this);
}

void Collider2D::OnDisable() {
    if (world_) world_->RemoveCollider(this);
}

// A Rigidbody2D without a body, or in another world, does not end the search, so one higher up can
// still carry the collider.
Rigidbody2D* Collider2D::FindRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->Parent()) {
        Rigidbody2D* rb = t->gameObject()->GetComponent<Rigidbody2D>();
        if (rb && rb->body_ && rb->world_ == world_) return rb;
    }
    return nullptr;
}

const Transform& Collider2D::BodyTransform() const { return rigidbody_ ? rigidbody_->transform() : transform(); }

void Collider2D::Attach() {
    needsBuild_ = false;
    // Must come before DestroyBody below: destroying a body frees its fixtures, and fixtures_
    // would be left with dangling pointers.
    DestroyFixtures();
    Rigidbody2D* rb = FindRigidbody();
    if (rb != rigidbody_ && rigidbody_) {
        std::erase(rigidbody_->colliders_, this);
        rigidbody_->massDirty_ = true;
    }
    b2World& world = world_->Box2D();
    if (rb && ownBody_) {
        world.DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    if (!rb && !ownBody_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        ownBody_ = world.CreateBody(&def);
        // NaN equals nothing, so SyncOwnBody cannot take the new body at the origin for one
        // already placed, even if the object has not moved since the last body.
        syncedRotation_ = NAN;  // placed below
    }
    if (ownBody_) SyncOwnBody();
    // rigidbody_ has to be up to date before Build, which maps the shapes into the frame that
    // BodyTransform picks from it.
    if (rb != rigidbody_) {
        rigidbody_ = rb;
        if (rb) rb->colliders_.push_back(this);
    }
    if (rb) rb->massDirty_ = true;
    Build(rb ? rb->body_ : ownBody_);
}

void Collider2D::SyncOwnBody() {
    Vec2 position = transform().Position();
    float rotation = transform().Rotation();
    if (position == syncedPosition_ && rotation == syncedRotation_) return;
    // A non-finite pose leaves the body where it was. The synced values stay too, so the next call
    // tries again.
    if (!IsFinite(position) || !std::isfinite(rotation)) return;
    syncedPosition_ = position;
    syncedRotation_ = rotation;
    ownBody_->SetTransform(ToB2(position), rotation * kDegToRad);
    if (isTrigger_) WakeRestingOverlaps();
}

void Collider2D::WakeRestingOverlaps() {
    // A trigger switched on, built or moved where bodies already rest must still meet them.
    for (b2Fixture* fixture : fixtures_) {
        WakeOverlapping query(fixture);
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
        world_->Box2D().QueryAABB(&query, box);
    }
}

void Collider2D::Detach() {
    DestroyFixtures();
    if (ownBody_) {
        world_->Box2D().DestroyBody(ownBody_);
        ownBody_ = nullptr;
    }
    if (rigidbody_) {
        std::erase(rigidbody_->colliders_, this);
        rigidbody_->massDirty_ = true;
        rigidbody_ = nullptr;
    }
    needsBuild_ = true;
}

// Needs fixtures_ and masses_ to be empty, as Attach leaves them. It records the layer, parent and
// map the shapes were made with; the contact filter reads that layer rather than the object's.
void Collider2D::Build(b2Body* body) {
    body_ = body;
    builtLayer_ = gameObject()->layer;
    builtParent_ = transform().Parent();
    builtMap_ = LocalToBodyFrame(transform(), BodyTransform());
    ShapeSet shapes;
    BuildShapes(builtMap_, shapes);

    b2FixtureDef def;
    def.friction = friction_;
    def.restitution = bounciness_;
    def.isSensor = isTrigger_;
    def.density = 0;  // the Rigidbody2D works out mass itself, in double precision
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    float skin = std::isfinite(shapes.skin) && shapes.skin > 0 ? shapes.skin : 0;
    // CreateFixture clones the shape, so the local shapes below may go out of scope. Both vectors
    // grow together, which keeps entry i of masses_ about fixture i.
    auto add = [&](const b2Shape& shape, AreaMoments moments, float densityScale) {
        def.shape = &shape;
        fixtures_.push_back(body->CreateFixture(&def));
        masses_.push_back({moments, densityScale});
    };

    for (const auto& polygon : shapes.polygons) {
        std::vector<Vec2> piece = CleanConvexPiece(polygon);
        if (piece.empty()) continue;
        b2Vec2 vertices[kMaxPieceVertices];
        for (size_t i = 0; i < piece.size(); ++i) vertices[i] = ToB2(piece[i]);
        b2PolygonShape shape;
        shape.Set(vertices, static_cast<int32>(piece.size()));
        // The skin rounds the polygon's outline for contacts but adds no mass, as the moments come
        // from the bare piece.
        shape.m_radius = b2_polygonRadius + skin;
        add(shape, PolygonMoments(piece), 1);
    }
    for (const auto& circle : shapes.circles) {
        if (!IsFinite(circle.center) || !std::isfinite(circle.radius) || circle.radius < kWeldDistance) continue;
        b2CircleShape shape;
        shape.m_p = ToB2(circle.center);
        shape.m_radius = circle.radius;
        add(shape, CircleMoments(circle.center, circle.radius), circle.densityScale);
    }
    for (const auto& segment : shapes.segments) {
        if (!IsFinite(segment.a) || !IsFinite(segment.b) || (segment.b - segment.a).Length() < kWeldDistance) continue;
        b2EdgeShape shape;
        shape.SetTwoSided(ToB2(segment.a), ToB2(segment.b));
        shape.m_radius = b2_polygonRadius + skin;
        add(shape, AreaMoments{}, 1);
    }

    // Warns only if shapes were offered and all were dropped; a collider that offers none stays
    // silent.
    size_t offered = shapes.polygons.size() + shapes.circles.size() + shapes.segments.size();
    if (offered > 0 && fixtures_.empty())
        Log(LogLevel::Warning, "Collider2D on " + Name() + ": every shape is degenerate, it collides with nothing");
    if (body->GetType() != b2_staticBody)
        body->SetAwake(true);  // sleeping bodies see no new contacts
    else if (isTrigger_)
        WakeRestingOverlaps();
}

void Collider2D::DestroyFixtures() {
    // Newest first: Box2D keeps a body's fixtures newest first in a list it searches on each
    // destroy, so this order finds each at once (a long stroke rebuilds thousands every frame).
    for (auto f = fixtures_.rbegin(); f != fixtures_.rend(); ++f) body_->DestroyFixture(*f);
    fixtures_.clear();
    masses_.clear();
    body_ = nullptr;
}

// Changes the layer without a rebuild: ShouldCollide reads builtLayer_, and Refilter makes Box2D
// ask it again at the next step.
void Collider2D::Refilter() {
    builtLayer_ = gameObject()->layer;
    for (b2Fixture* f : fixtures_) f->Refilter();
}

}  // namespace engine
