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
};

class TeleportObject : public engine::Component {
public:
    TeleportObjectData _teleportData;
    engine::Ref<TeleportInput> _inputObject;
    engine::Ref<TeleportInput> _outputObject;
    engine::Ref<engine::GameObject> outPosition;  // where transported objects come out
    bool isTransport = false;

    void SetData(const TeleportObjectData& data);
    TeleportObjectData GetData() const;
};
