#pragma once
// A balloon: hangs still until it catches the hero, a mouse or the bag, then rises or sinks
// with it until an obstacle pops it.
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "leveldata/LevelData.h"

namespace items {

class GameItemBalloon : public engine::Component {
public:
    engine::Ref<engine::GameObject> tfAngles;    // takes the record's rotation
    engine::Ref<engine::GameObject> tfPosition;  // takes the record's position and facing
    engine::Ref<engine::Rigidbody2D> balloonRigid;
    engine::Ref<engine::CircleCollider2D> balloonCollider;
    engine::Ref<engine::GameObject> childGroup;  // where a caught object hangs
    engine::Ref<engine::GameObject> carried;
    engine::Ref<engine::Rigidbody2D> carriedBody;
    bool isFlyUp = true;
    float velocity = 0.01f;  // carried from the file; the flight does not use it

    void SetBalloonData(const leveldata::BalloonObject& data);
    leveldata::BalloonObject GetBalloonData() const;

    static constexpr float HERO_OFFSET = -0.75f;  // the hero hangs lower than a mouse or the bag
    static constexpr float CATCH_SECONDS = 0.1f;
    static constexpr float RISE_GRAVITY = -0.5f, SINK_GRAVITY = 0.5f;

    // Hangs still until it has caught something.
    void Start() override;
    // Catches the hero, a mouse or the bag; an obstacle pops it.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void Catch(engine::GameObject& object, float offset);
    void Pop();
};

}  // namespace items
