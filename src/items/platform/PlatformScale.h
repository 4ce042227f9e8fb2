#pragma once
// A rectangular platform that stretches to any drawn size and may move back and forth or swing
// once the level plays. Its collider is rounded by a quarter unit (the template's edge radius),
// so the collider's box is half a unit smaller than the drawn size each way; a platform thinner
// than half a unit is rounded by less and keeps its outline.
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "leveldata/LevelData.h"

namespace items {

class PlatformScale : public engine::Component {
public:
    static constexpr float kRounding = 0.5f;  // drawn size minus the collider's box
    static constexpr float kMaskFraction = 0.75f;
    // The thinnest box under the rounding: the levels are tuned to a platform's; a crate needs
    // a thicker one, as things sink into a hair-thin box under a thick rounding.
    static constexpr float kMinCore = 0.01f;
    static constexpr float kMinCrateCore = 0.1f;
    static constexpr float kMinColliderSize = 0.01f;  // a smaller drawn size has no collider yet

    engine::Ref<engine::SpriteRenderer> platformFill;  // inner fill, drawn at the platform's size
    float speedRotate = 0;                             // seconds per swing
    float maxRotate = 0;                               // degrees swung to and back; 0 = none
    engine::Ref<engine::GameObject> maskTranfrom;      // limits the fill
    engine::Vec2 speed;                                // offset of one leg of the motion
    float timeMoving = 2;                              // seconds per leg
    bool isMoving = true;
    bool isMovingResetData = true;
    bool isStartMoving = false;
    // Share of the width the picture shows while the platform appears; the collider always has
    // the whole drawn size.
    float pictureGrowth = 1;

    // The drawn size as the picture shows it now.
    engine::Vec2 PictureSize() const;

    // Takes the motion from the level file.
    void SetData(const leveldata::PlatformData& platform);
    // Fits a rounded box to a drawn size, the rule every stretchable outline's collider keeps:
    // a shape thinner than the rounding is rounded by less, and one too small to collide with
    // has its collider off.
    static void FitCollider(engine::BoxCollider2D& box, engine::Vec2 drawnSize, float minCore = kMinCore);

    void Start() override;
    void Update() override;

private:
    void StartMoving();

    engine::Ref<engine::BoxCollider2D> boxCollider_;
    engine::Ref<engine::SpriteRenderer> sprite_;
};

}  // namespace items
