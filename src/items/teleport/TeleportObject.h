#pragma once
// A teleport pair: what enters either end comes out at the exit point.
#include <vector>

#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "leveldata/LevelData.h"

namespace items {

class TeleportObject;

// One end of a teleport.
class TeleportInput : public engine::Component {
public:
    leveldata::TeleportData _data;
    bool isIn = false;
    engine::Ref<TeleportObject> parentObject;
    engine::Ref<engine::Animator> _anim;

    void SetData(const leveldata::TeleportData& td);
    leveldata::TeleportData GetData() const;
    // The ring opens: "up" for true, "down" for false.
    void OnShowUp(bool isUp);

    // An obstacle, a placed shape or the bag goes through; the hero, mice and a stroke still
    // being drawn do not.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
};

class TeleportObject : public engine::Component {
public:
    leveldata::TeleportObjectData _teleportData;
    engine::Ref<TeleportInput> _inputObject;
    engine::Ref<TeleportInput> _outputObject;
    engine::Ref<engine::GameObject> outPosition;  // where transported objects come out
    bool isTransport = false;

    static constexpr float STEP_SECONDS = 0.1f;  // a transport takes three of them

    void SetData(const leveldata::TeleportObjectData& data);
    leveldata::TeleportObjectData GetData() const;
    // One object at a time; false when a transport is under way or the object cannot go.
    bool OnTransportObject(engine::GameObject* obj, bool isUp);

    // What is inside an end waits there; after each transport the next that may go goes.
    void Arrived(engine::Collider2D* collider);
    void Left(engine::Collider2D* collider);
    void Update() override;

private:
    engine::Sequence Transport(engine::Ref<engine::GameObject> obj, bool isUp);
    // Starts its transport when the collider's object may go now.
    bool TryTransport(engine::Collider2D* collider);

    std::vector<engine::Ref<engine::Collider2D>> inside_;  // inside either end
};

}  // namespace items
