/*
 * Gives the physics tests a ready world to fill and step by hand. PhysicsScene builds objects with
 * colliders and advances time one fixed step per tick, while a ContactLog added to one of those
 * objects turns its collision and trigger callbacks into entries that a test can count or look up
 * after stepping.
 */
#pragma once
// A scene with a physics world, and a component that writes down the contacts it hears of.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"

namespace engine::test {

// Every callback goes through Add, so entries stay in the order the callbacks came. Trigger events
// carry no contact data and store an empty Collision2D.
struct ContactLog : Component {
    struct Entry {
        std::string event;  // "CollisionEnter", "TriggerExit", ...
        std::string other;  // the other collider's object
        Collision2D collision;
    };
    std::vector<Entry> entries;

    void OnCollisionEnter2D(const Collision2D& c) override { Add("CollisionEnter", c.collider, c); }
    void OnCollisionStay2D(const Collision2D& c) override { Add("CollisionStay", c.collider, c); }
    void OnCollisionExit2D(const Collision2D& c) override { Add("CollisionExit", c.collider, c); }
    void OnTriggerEnter2D(Collider2D* other) override { Add("TriggerEnter", other, {}); }
    void OnTriggerStay2D(Collider2D* other) override { Add("TriggerStay", other, {}); }
    void OnTriggerExit2D(Collider2D* other) override { Add("TriggerExit", other, {}); }

    int Count(const std::string& event) const {
        int n = 0;
        for (const Entry& e : entries) n += e.event == event;
        return n;
    }
    // Searches from the back, so the newest match wins; null when there is none. The pointer leads
    // into the vector, so a later event may leave it dangling.
    const Entry* Last(const std::string& event) const {
        for (auto it = entries.rbegin(); it != entries.rend(); ++it)
            if (it->event == event) return &*it;
        return nullptr;
    }

private:
    void Add(const char* event, Collider2D* other, const Collision2D& c) {
        // A null collider is logged as "?" so that the event still counts.
        entries.push_back({event, other ? other->Name() : "?", c});
    }
};

struct PhysicsScene {
    Scene scene;
    // Declared after the scene it refers to, so it is built after the scene and destroyed before
    // it.
    PhysicsWorld world{scene};

    // One frame of exactly one physics step.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) scene.Tick(0.02f);
    }

    GameObject* Box(const std::string& name, Vec2 position, Vec2 size, int layer = 0) {
        // Gets no Rigidbody2D, unlike Ball: a test that wants the box to move adds one itself.
        GameObject* o = scene.CreateObject(name);
        o->layer = layer;
        o->transform().localPosition = position;
        o->AddComponent<BoxCollider2D>()->SetSize(size);
        return o;
    }

    GameObject* Ball(const std::string& name, Vec2 position, float radius) {
        GameObject* o = scene.CreateObject(name);
        o->transform().localPosition = position;
        o->AddComponent<CircleCollider2D>()->SetRadius(radius);
        o->AddComponent<Rigidbody2D>();
        return o;
    }
};

}  // namespace engine::test
