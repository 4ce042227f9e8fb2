#pragma once
// A cannon fired once by one of its mice. The level file places its root, turns its barrel,
// mirrors it and moves its mice.
#include <vector>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "leveldata/LevelData.h"

namespace items {

class GameItemCannon : public engine::Component {
public:
    engine::Ref<engine::Rigidbody2D> _bulletRigid2D;
    engine::Ref<engine::GameObject> _tfAngle;                  // the barrel: its angle aims the shot
    engine::Ref<engine::GameObject> _tfPosition;               // the root: placed and mirrored by the file
    std::vector<engine::Ref<engine::GameObject>> _listMouses;  // in the file's mouse order
    float _force = 400;
    bool _isReadyShoot = true;
    engine::Vec2 _bulletPostion;

    static constexpr float RESET_SECONDS = 3;  // a missed ball goes back into the muzzle
    static constexpr float RECOIL = 0.14f;     // how far the barrel kicks back, in units

    // Mouse positions beyond the template's mice are ignored.
    void SetCannonData(const leveldata::CannonObject& data);
    leveldata::CannonObject GetCannonData() const;
    // Once per level: the first mouse to fire shoots, later calls do nothing.
    void ShootingCannon();
    // The unit direction the barrel points in the world (straight up at angle 0).
    engine::Vec2 Aim() const;

private:
    engine::Sequence ResetBall();
    void Recoil();
};

// The cannon ball: reaching the hero wins the level.
class GameItemCannonBullet : public engine::Component {
public:
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace items
