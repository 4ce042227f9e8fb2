#pragma once
// A teleport pair: what enters either end comes out at the exit point.
#include "leveldata/LevelData.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/GameObject.h"

class TeleportObject;

// One end of a teleport.
class TeleportInput : public engine::Component {
public:
    TeleportData _data;
    bool isIn = false;
    engine::Ref<TeleportObject> parentObject;
    engine::Ref<engine::Animator> _anim;

    void SetData(const TeleportData& td);
    TeleportData GetData() const;
    // The ring opens: "up" for true, "down" for false.
    void OnShowUp(bool isUp);

    // An obstacle, a drawn shape or the bag goes through; the hero and mice do not.
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

class TeleportObject : public engine::Component {
public:
    TeleportObjectData _teleportData;
    engine::Ref<TeleportInput> _inputObject;
    engine::Ref<TeleportInput> _outputObject;
    engine::Ref<engine::GameObject> outPosition;  // where transported objects come out
    bool isTransport = false;

    static constexpr float STEP_SECONDS = 0.1f;  // a transport takes three of them

    void SetData(const TeleportObjectData& data);
    TeleportObjectData GetData() const;
    // One object at a time: what arrives during a transport stays where it is.
    void OnTransportObject(engine::GameObject* obj, bool isUp);

private:
    engine::Sequence Transport(engine::Ref<engine::GameObject> obj, bool isUp);
};
