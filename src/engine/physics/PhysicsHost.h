#pragma once
// The world as the physics components it hosts see it. A component joins when it enables and
// leaves when it disables or goes; a change it cannot make in Box2D at once it marks pending,
// and it has pending changes built before it answers a query. The host owns Box2D, the ground
// body and the contacts; the components reach them only through this face, and the host
// decides what joining, leaving and building mean in its private hooks.
// Internal to the physics layer: PhysicsWorld is the one host.

class b2World;
class b2Body;

namespace engine {

class Collider2D;
class Rigidbody2D;
class HingeJoint2D;

class PhysicsHost {
public:
    void AddCollider(Collider2D* collider) { Join(collider); }
    // Its touching pairs end at once; the exits go out once Box2D no longer holds it.
    void RemoveCollider(Collider2D* collider) { Leave(collider); }
    void AddRigidbody(Rigidbody2D* body) { Join(body); }
    // Likewise for the pairs of every collider on the body.
    void RemoveRigidbody(Rigidbody2D* body) { Leave(body); }
    void AddJoint(HingeJoint2D* joint) { Join(joint); }
    void RemoveJoint(HingeJoint2D* joint) { Leave(joint); }

    // Something to build before the next step or query.
    void MarkPending() { pending_ = true; }
    // Builds what components changed since the last step (queries and Rigidbody2D::Mass do
    // this by themselves).
    void SyncPending() {
        if (!pending_) return;
        pending_ = false;
        BuildPending();
    }

    b2World& Box2D() { return *box2d_; }
    // The static body that anchors what connects to the world.
    b2Body* Ground() const { return ground_; }
    // Touching (or, for triggers, overlapping) as of the last step.
    bool IsTouching(const Collider2D* a, const Collider2D* b) const { return Touching(a, b); }

protected:
    PhysicsHost() = default;
    ~PhysicsHost() = default;
    PhysicsHost(const PhysicsHost&) = delete;
    PhysicsHost& operator=(const PhysicsHost&) = delete;

    b2World* box2d_ = nullptr;  // the host's own, set as it starts
    b2Body* ground_ = nullptr;
    bool pending_ = false;

private:
    virtual void Join(Collider2D* collider) = 0;
    virtual void Join(Rigidbody2D* body) = 0;
    virtual void Join(HingeJoint2D* joint) = 0;
    virtual void Leave(Collider2D* collider) = 0;
    virtual void Leave(Rigidbody2D* body) = 0;
    virtual void Leave(HingeJoint2D* joint) = 0;
    virtual void BuildPending() = 0;
    virtual bool Touching(const Collider2D* a, const Collider2D* b) const = 0;
};

}  // namespace engine
