#pragma once
// Keeps the camera at a fixed height offset from a followed node while a level plays.
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace core {

class CameraFollower : public engine::Component {
public:
    void GameStart();
    void Update() override;

    engine::Ref<engine::GameObject> _follower;  // chosen in the scene
    float _offsetY = 0;
};

}  // namespace core
