/*
 * Keeps a record of each touching pair of colliders and tells the components on both sides when it
 * starts, lasts and ends. While Box2D steps, BeginContact and EndContact adjust a count per pair;
 * FindKinematicOverlaps marks pairs that Box2D skips, and has to run before DispatchStep, which
 * clears the marks. DispatchStep first gathers events from all pairs and then hands them to
 * Dispatch, since the callbacks may change the pairs. Pairs sit in a dense vector with a hash
 * index beside it, and serials tell a pair from a later one of the same colliders.
 */
#include "engine/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include "engine/physics/Box2DConvert.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

Collider2D* ColliderOf(b2Fixture* fixture) { return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer); }

bool Before(HandleId x, HandleId y) { return x.index != y.index ? x.index < y.index : x.generation < y.generation; }

}  // namespace

// Only components other than the physics ones care about contacts.
bool ContactTracker::Listens(const Collider2D* collider) {
    if (HasContactListeners(*collider->gameObject(), collider->listeners_)) return true;
    const Rigidbody2D* body = collider->AttachedRigidbody();
    return body && body->gameObject() != collider->gameObject() &&
           HasContactListeners(*body->gameObject(), body->listeners_);
}

// Gives the same key whichever way round: indices 7 and 3 make {3, 7} for both orders.
PairKey ContactTracker::KeyOf(const Collider2D* a, const Collider2D* b) {
    HandleId x = a->Handle(), y = b->Handle();
    return Before(x, y) ? PairKey{x, y} : PairKey{y, x};
}

// The pointer is good until the next Touch or Erase, either of which may move pairs.
ContactTracker::Pair* ContactTracker::Find(const PairKey& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &pairs_[it->second];
}

const ContactTracker::Pair* ContactTracker::Find(const PairKey& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &pairs_[it->second];
}

ContactTracker::Pair& ContactTracker::Touch(Collider2D* a, Collider2D* b, Vec2 velocityA, Vec2 velocityB) {
    PairKey key = KeyOf(a, b);
    // A known pair keeps the velocities of its first meeting; the ones passed now are dropped.
    if (Pair* existing = Find(key)) return *existing;
    // The sides of a pair follow the key's order, and the velocities must swap along or they would
    // belong to the wrong collider.
    if (key.a != a->Handle()) {
        std::swap(a, b);
        std::swap(velocityA, velocityB);
    }
    Pair pair;
    pair.key = key;
    pair.serial = nextSerial_++;
    pair.a = a;
    pair.b = b;
    pair.velocityA = velocityA;
    pair.velocityB = velocityB;
    index_[key] = pairs_.size();
    pairs_.push_back(std::move(pair));
    return pairs_.back();
}

// Fills the gap with the last pair instead of shifting: with five pairs, erasing 1 moves pair 4
// there and corrects its index entry. A loop over pairs_ must therefore visit the same index again
// after an erase.
void ContactTracker::Erase(size_t index) {
    index_.erase(pairs_[index].key);
    if (index + 1 != pairs_.size()) {
        pairs_[index] = std::move(pairs_.back());
        index_[pairs_[index].key] = index;
    }
    pairs_.pop_back();
}

void ContactTracker::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    // The velocities as they meet: the solver has not yet acted on this contact.
    ++Touch(a, b, ToVec(fa->GetBody()->GetLinearVelocity()), ToVec(fb->GetBody()->GetLinearVelocity())).contacts;
}

void ContactTracker::EndContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    if (!a || !b) return;
    // A pair at zero stays until DispatchStep, so a collider rebuilt between steps can end and
    // begin contacts without an exit. The pair may already be gone if TakePairsOf ran before the
    // fixtures were destroyed.
    if (Pair* pair = Find(KeyOf(a, b)); pair && pair->contacts > 0) --pair->contacts;
}

bool ContactTracker::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    return !a || !b || layers_.Collide(a->builtLayer_, b->builtLayer_);
}

namespace {

class KinematicOverlapQuery final : public b2QueryCallback {
public:
    explicit KinematicOverlapQuery(b2Fixture* fixture) : fixture_(fixture), body_(fixture->GetBody()) {}

    bool ReportFixture(b2Fixture* other) override {
        b2Body* otherBody = other->GetBody();
        if (otherBody == body_ || otherBody->GetType() == b2_dynamicBody) return true;   // Box2D's own
        if (otherBody->GetType() == b2_kinematicBody && otherBody < body_) return true;  // found from there
        if (!fixture_->IsSensor() && !other->IsSensor()) return true;
        Collider2D* otherCollider = ColliderOf(other);
        if (!otherCollider) return true;
        if (b2TestOverlap(fixture_->GetShape(), 0, other->GetShape(), 0, body_->GetTransform(),
                          otherBody->GetTransform()))
            found.push_back(otherCollider);
        return true;
    }

    std::vector<Collider2D*> found;

private:
    b2Fixture* fixture_;
    b2Body* body_;
};

}  // namespace

void ContactTracker::FindKinematicOverlaps(const b2World& world, const std::vector<Rigidbody2D*>& bodies) {
    for (Rigidbody2D* rigidbody : bodies) {
        b2Body* body = rigidbody->body_;
        // A disabled body has no broad-phase boxes, so GetAABB below would have nothing to return.
        if (!body || !body->IsEnabled() || body->GetType() != b2_kinematicBody) continue;
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
            Collider2D* collider = ColliderOf(fixture);
            if (!collider) continue;
            KinematicOverlapQuery query(fixture);
            world.QueryAABB(&query, fixture->GetAABB(0));
            for (Collider2D* other : query.found)
                if (layers_.Collide(collider->builtLayer_, other->builtLayer_))
                    Touch(collider, other, ToVec(body->GetLinearVelocity()),
                          other->body_ ? ToVec(other->body_->GetLinearVelocity()) : Vec2{})
                        .overlapping = true;
        }
    }
}

// Copies what delivery needs, since an exit is delivered after its pair may have been erased. A
// destroyed collider gives a null here, and Deliver drops the event.
ContactTracker::Event ContactTracker::MakeEvent(Phase phase, bool trigger, const Pair& pair) const {
    Collider2D* a = pair.a.Get();
    Collider2D* b = pair.b.Get();
    return {phase,
            trigger,
            pair.key,
            pair.serial,
            pair.a,
            pair.b,
            a ? a->AttachedRigidbody() : nullptr,
            b ? b->AttachedRigidbody() : nullptr,
            pair.velocityA,
            pair.velocityB};
}

void ContactTracker::DispatchStep() {
    std::vector<Event> events;
    for (size_t i = 0; i < pairs_.size();) {
        Pair& pair = pairs_[i];
        Collider2D* a = pair.a.Get();
        Collider2D* b = pair.b.Get();
        bool touching = a && b && (pair.contacts > 0 || pair.overlapping);
        pair.overlapping = false;
        bool trigger = touching && (a->IsTrigger() || b->IsTrigger());
        // When a reported collision pair becomes a trigger, this pass queues an exit of the old
        // kind and then, below, an enter of the new kind.
        if (pair.reported && (!touching || trigger != pair.trigger)) {
            events.push_back(MakeEvent(Phase::Exit, pair.trigger, pair));
            pair.reported = false;  // a collider that turned into a trigger (or back) starts over
        }
        if (!touching) {
            Erase(i);
            continue;
        }
        if (!pair.reported) {
            // reported is set in Dispatch, not here: if an earlier callback ends the pair, its
            // enter is never sent and no exit may follow. Enters are queued even without listeners
            // because IsTouching reads reported.
            events.push_back(MakeEvent(Phase::Enter, trigger, pair));
        } else {
            // Like sleeping bodies everywhere: resting pairs send no stays.
            bool awake = (a->body_ && a->body_->IsAwake()) || (b->body_ && b->body_->IsAwake());
            if (awake && (Listens(a) || Listens(b))) events.push_back(MakeEvent(Phase::Stay, trigger, pair));
        }
        ++i;
    }
    Dispatch(events);
}

// Pairs whose enter was never dispatched vanish silently, so no exit comes without an enter before
// it.
std::vector<ContactTracker::Event> ContactTracker::TakePairsOf(const Collider2D* collider) {
    std::vector<Event> exits;
    HandleId id = collider->Handle();
    for (size_t i = 0; i < pairs_.size();) {
        if (pairs_[i].key.a == id || pairs_[i].key.b == id) {
            if (pairs_[i].reported) exits.push_back(MakeEvent(Phase::Exit, pairs_[i].trigger, pairs_[i]));
            Erase(i);
        } else {
            ++i;
        }
    }
    return exits;
}

void ContactTracker::Dispatch(const std::vector<Event>& events) {
    for (const Event& event : events) {
        // A callback earlier in the list may have ended the pair or its colliders.
        if (event.phase != Phase::Exit) {
            // Exits skip this check, since their pair may be erased. A pair that ended and began
            // again during the callbacks has the same key but a new serial, and its enter waits
            // for the next DispatchStep.
            Pair* pair = Find(event.key);
            if (!pair || pair->serial != event.serial) continue;
            if (event.phase == Phase::Enter) {
                if (pair->reported) continue;
                // Set before delivery, so IsTouching is already true inside the callback, and
                // TakePairsOf yields an exit if the callback removes the collider.
                pair->reported = true;
                pair->trigger = event.trigger;
            } else if (!pair->reported) {
                continue;
            }
        }
        Deliver(event, true);
        Deliver(event, false);
    }
}

namespace {

// The contact points between two colliders right now, normals pointing towards `self`.
std::vector<ContactPoint2D> ContactPoints(const Collider2D* self, const Collider2D* other, b2Body* body) {
    std::vector<ContactPoint2D> points;
    if (!body) return points;
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) {
        b2Contact* contact = edge->contact;
        if (!contact->IsTouching()) continue;
        const Collider2D* a = ColliderOf(contact->GetFixtureA());
        const Collider2D* b = ColliderOf(contact->GetFixtureB());
        bool selfIsB = a == other && b == self;
        if (!selfIsB && !(a == self && b == other)) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        Vec2 normal = ToVec(manifold.normal);  // from A to B
        // Box2D's normal points towards B, which suits self when it is B. For a ball resting on
        // ground as A it is (0, 1): kept for the ball, turned to (0, -1) for the ground.
        if (!selfIsB) normal = -normal;
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            points.push_back({ToVec(manifold.points[i]), normal, manifold.separations[i]});
    }
    return points;
}

}  // namespace

void ContactTracker::Deliver(const Event& event, bool toA) {
    const Ref<Collider2D>& selfRef = toA ? event.a : event.b;
    const Ref<Collider2D>& otherRef = toA ? event.b : event.a;
    Collider2D* self = selfRef.Get();
    Collider2D* other = otherRef.Get();
    if (!self || !other || !Listens(self)) return;
    Rigidbody2D* selfBody = (toA ? event.bodyA : event.bodyB).Get();
    Rigidbody2D* otherBody = (toA ? event.bodyB : event.bodyA).Get();

    Collision2D collision;
    if (!event.trigger) {
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = otherBody;
        collision.otherRigidbody = selfBody;
        collision.gameObject = otherBody ? otherBody->gameObject() : other->gameObject();
        // If a falls at (0, -5) onto a resting b, a is told (0, 5) and b is told (0, -5).
        collision.relativeVelocity = toA ? event.velocityB - event.velocityA : event.velocityA - event.velocityB;
        if (event.phase != Phase::Exit) collision.contacts = ContactPoints(self, other, self->body_);
    }

    GameObject* receivers[2] = {self->gameObject(), nullptr};
    // A collider on a child object also reports to its body's object; the test avoids telling one
    // object twice.
    if (selfBody && selfBody->gameObject() != receivers[0]) receivers[1] = selfBody->gameObject();
    std::vector<Ref<Component>> targets;
    for (GameObject* receiver : receivers) {
        if (!receiver || !receiver->ActiveInHierarchy()) continue;
        Ref<GameObject> receiverRef(receiver);
        targets.clear();
        // A callback may add or remove components, so the calls run over a copy made of Refs; one
        // that dies meanwhile yields null and is passed over.
        for (const auto& c : receiver->Components()) targets.emplace_back(c.get());
        // Like the engines the game was made for: disabled behaviours hear contacts too.
        for (const Ref<Component>& target : targets) {
            Component* c = target.Get();
            if (!c) continue;
            // Checked before each call, as the previous one may have destroyed or deactivated a
            // party; the return also ends delivery to a second receiver. receiverRef is tested
            // first because receiver is a raw pointer.
            if (!receiverRef || !receiver->ActiveInHierarchy() || !selfRef || !otherRef) return;
            if (event.trigger) {
                switch (event.phase) {
                    case Phase::Enter:
                        c->OnTriggerEnter2D(other);
                        break;
                    case Phase::Stay:
                        c->OnTriggerStay2D(other);
                        break;
                    case Phase::Exit:
                        c->OnTriggerExit2D(other);
                        break;
                }
            } else {
                switch (event.phase) {
                    case Phase::Enter:
                        c->OnCollisionEnter2D(collision);
                        break;
                    case Phase::Stay:
                        c->OnCollisionStay2D(collision);
                        break;
                    case Phase::Exit:
                        c->OnCollisionExit2D(collision);
                        break;
                }
            }
        }
    }
}

bool ContactTracker::IsTouching(const Collider2D* a, const Collider2D* b) const {
    if (!a || !b) return false;
    const Pair* pair = Find(KeyOf(a, b));
    // True once the enter was dispatched, not when Box2D first reports contact, so it agrees with
    // what the components were told.
    return pair && pair->reported;
}

// Sends no exits. nextSerial_ runs on, so an enter or stay queued earlier cannot match a pair made
// afterwards.
void ContactTracker::Clear() {
    pairs_.clear();
    index_.clear();
}

}  // namespace engine
