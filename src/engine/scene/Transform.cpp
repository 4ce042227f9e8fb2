/*
 * Keeps each object's pose relative to its parent and works out world values on each call by
 * walking up the parents. The world setters go the other way, turning a world value into the local
 * one that produces it. SetParent and DetachFromParent change the parent pointer and the parent's
 * child list together, and the walks rely on that chain having no cycle. A drawn pose can be laid
 * over the real one for rendering without changing what the game logic reads.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

Affine Affine::operator*(const Affine& o) const {
    // The product applies o first and then this, hence parent * local in LocalToWorld.
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::Inverse() const {
    float det = a * d - b * c;
    // A zero scale on either axis flattens the plane and has no inverse; a default Affine is
    // returned instead of dividing by almost nothing.
    if (std::fabs(det) < 1e-12f) return {};
    float inv = 1.f / det;
    Affine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

Affine Affine::Make(Vec2 p, float degrees, Vec2 s) {
    float r = degrees * kDegToRad;
    float cs = std::cos(r), sn = std::sin(r);
    // Scales, then turns, then moves. With scale (2, 1), 90 degrees and p (5, 0), the point (1, 0)
    // becomes (2, 0), then (0, 2), then (5, 2).
    return {cs * s.x, sn * s.x, -sn * s.y, cs * s.y, p.x, p.y};
}

Transform* Transform::Find(const std::string& name) const {
    // Looks at direct children only.
    for (Transform* c : children_)
        if (c->owner_->Name() == name) return c;
    return nullptr;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // A transform counts as a child of itself, which is how SetParent also refuses to make an
    // object its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

int Transform::SiblingIndex() const {
    if (!parent_) return 0;
    auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
    return static_cast<int>(it - parent_->children_.begin());
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Parenting to a descendant would close a loop, and the walks up the parents would never end.
    if (parent == parent_ || (parent && parent->IsChildOf(this))) return;
    // A dying object stays in its dying tree: under a live parent it would outlive its memory.
    if (owner_->DestroyPending()) return;
    // Read before the links change, as all three depend on the old parent.
    Vec2 worldPos = Position();
    float worldRot = Rotation();
    Vec2 worldScale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent) parent->children_.push_back(this);
    if (worldPositionStays) {
        Vec2 parentScale = parent ? parent->LossyScale() : Vec2{1, 1};
        // World scale 2 under a parent of scale 4 gives a local 0.5. Under a zero scale no local
        // value can restore it, so the world scale is kept as is.
        localScale = {parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
                      parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y};
        SetRotation(worldRot);
        SetPosition(worldPos);
    }
    // Comes last because it may run callbacks, which then see the final pose.
    owner_->OnParentChanged();
}

Affine Transform::LocalToWorld() const {
    Affine local = Affine::Make(localPosition, localRotation, localScale);
    return parent_ ? parent_->LocalToWorld() * local : local;
}

void Transform::SetDrawnPose(Vec2 worldPosition, float worldDegrees) {
    // Turn about the real position, then carry it to the drawn one.
    Affine offset = Affine::Make({}, worldDegrees - Rotation(), {1, 1});
    // With the real position (2, 0) at 0 degrees and a drawn pose of (5, 1) at 90, the turn takes
    // (2, 0) to (0, 2), so carry is (5, -1).
    Vec2 carry = worldPosition - offset.ApplyVector(Position());
    offset.tx = carry.x;
    offset.ty = carry.y;
    // The local pose is stored as a stamp: once either value differs, DrawnLocalToWorld ignores
    // this offset.
    drawn_ = DrawnPose{offset, localPosition, localRotation};
}

Affine Transform::DrawnLocalToWorld() const {
    if (drawn_ && drawn_->localPosition == localPosition && drawn_->localRotation == localRotation)
        return drawn_->offset * LocalToWorld();
    Affine local = Affine::Make(localPosition, localRotation, localScale);
    // Without a valid drawn pose of its own, a child follows its parent's drawn one.
    return parent_ ? parent_->DrawnLocalToWorld() * local : local;
}

Vec2 Transform::Position() const { return parent_ ? parent_->LocalToWorld().Apply(localPosition) : localPosition; }

void Transform::SetPosition(Vec2 world) {
    localPosition = parent_ ? parent_->LocalToWorld().Inverse().Apply(world) : world;
}

// A mirrored parent turns its children the other way round.
static float RotationSign(const Transform* t) {
    float sign = 1;
    // Mirroring one axis makes the product negative; mirroring both does not, and two mirrored
    // levels cancel out.
    for (; t; t = t->Parent())
        if (t->localScale.x * t->localScale.y < 0) sign = -sign;
    return sign;
}

float Transform::Rotation() const {
    // Under a mirrored root at 30 degrees, a local 10 gives a world 20.
    return parent_ ? parent_->Rotation() + RotationSign(parent_) * localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    // Undoes Rotation: (20 - 30) * -1 is 10 again. The sign is its own inverse, so it multiplies
    // here too.
    localRotation = parent_ ? (worldDegrees - parent_->Rotation()) * RotationSign(parent_) : worldDegrees;
}

Vec2 Transform::LossyScale() const {
    Vec2 s = localScale;
    // Multiplies axis by axis and ignores rotation between levels, so it is only approximate for a
    // turned child under an unevenly scaled parent.
    for (const Transform* t = parent_; t; t = t->parent_) s = {s.x * t->localScale.x, s.y * t->localScale.y};
    return s;
}

}  // namespace engine
