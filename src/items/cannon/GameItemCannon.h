#pragma once
// A cannon fired once by one of its mice. The level file places its root, turns its barrel,
// mirrors it and moves its mice.
#include <vector>

#include "leveldata/LevelData.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

class GameItemCannon : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> _bulletRigid2D;
    engine::Ref<engine::GameObject> _tfAngle;     // the barrel: its angle aims the shot
    engine::Ref<engine::GameObject> _tfPosition;  // the root: placed and mirrored by the file
    std::vector<engine::Ref<engine::GameObject>> _listMouses;  // in the file's mouse order
    float _force = 400;
    bool _isReadyShoot = true;
    engine::Vec2 _bulletPostion;

    // Mouse positions beyond the template's mice are ignored.
    void SetCannonData(const CannonObject& data);
    CannonObject GetCannonData() const;
};

// Marks the cannon ball.
class GameItemCannonBullet : public engine::Component {};
