// Obstacles: boulders and the stick hang without a body until the first shape is placed, then
// fall (DropObjectWaitingFalling gives them one). The wall is a crate of any size that hangs on a
// held body until something heavy hits it.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"
#include "items/obstacle/DropObjectWaitingFalling.h"
#include "items/obstacle/GameItemStickObject.h"
#include "items/obstacle/WallRectResize.h"
#include "items/platform/PlatformTexture.h"

namespace items {

namespace templates {
namespace {

constexpr engine::Vec2 kStickSize{2.0f, 0.24f};
constexpr engine::Vec2 kWallStartSize{1, 1};
constexpr float kWallRounding = 0.25f;  // the wall's box is rounded like a platform's

// The watcher gives a body to an object that has none; a wall brings its own.
void Falls(engine::GameObject& root, bool isObstacle, engine::Rigidbody2D* body = nullptr) {
    auto* watcher = root.AddComponent<DropObjectWaitingFalling>();
    watcher->_isObstacle = isObstacle;
    // Update calls StartFalling only while this is empty, so a body passed in also escapes the
    // mass scaling and the water gravity set there.
    watcher->_rigidbody = body;
}

engine::Prefab Boulder(const char* name, float radius) {
    return Template(name, "Obstacle", [radius](engine::GameObject& root) {
        root.AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
        // The sprite spans the diameter to match the collider: a radius of 0.35 is drawn 0.7 wide.
        AddSprite(root, art::kBoulder, {2 * radius, 2 * radius}, order::kObstacle);
        Falls(root, true);
    });
}

void BuildStick(engine::GameObject& root) {
    auto* solid = root.AddComponent<engine::CapsuleCollider2D>();
    solid->SetSize(kStickSize);
    solid->SetDirection(engine::CapsuleDirection2D::Horizontal);
    // A slightly larger trigger: the first drawn shape that touches it sticks to it.
    auto* reach = root.AddComponent<engine::BoxCollider2D>();
    // The margin is shared by both sides, so the trigger reaches 0.05 past the capsule: 2.1 by
    // 0.34 around 2.0 by 0.24. A shape stopped by the solid capsule can thus still overlap it.
    reach->SetSize(kStickSize + engine::Vec2{0.1f, 0.1f});
    reach->SetIsTrigger(true);
    AddSprite(root, art::kStick, kStickSize, order::kObstacle);
    root.AddComponent<GameItemStickObject>();
    Falls(root, true);
}

void BuildWall(engine::GameObject& root) {
    auto* crate = AddSprite(root, art::kCrate, kWallStartSize, order::kObstacle);
    crate->drawMode = engine::SpriteDrawMode::Tiled;
    auto* body = root.AddComponent<engine::Rigidbody2D>();
    body->SetUseAutoMass(true);
    // Zero gravity and the frozen constraints both hold the wall. WallRectResize lifts the two
    // together, so another hold added here would need its release there.
    body->SetGravityScale(0);
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    // The edge radius adds a quarter unit on each side: a box of 0.5 plus twice 0.25 gives the
    // drawn size of 1.
    box->SetSize(kWallStartSize - engine::Vec2{2 * kWallRounding, 2 * kWallRounding});
    box->SetEdgeRadius(kWallRounding);
    // Iron corner caps that also keep the box in step with the drawn size.
    for (auto shape : {PlatformTexture::Shape::CircleTopRight, PlatformTexture::Shape::CircleTopLeft,
                       PlatformTexture::Shape::CircleBottomRight, PlatformTexture::Shape::CircleBottomLeft}) {
        engine::GameObject* corner = Child(root, "Corner");
        AddSprite(*corner, art::kCrateCorner, {0.2f, 0.2f}, order::kObstacle + 1);
        auto* follower = corner->AddComponent<PlatformTexture>();
        follower->shape = shape;
        // The wall has no PlatformScale, so the caps follow this sprite's size directly. On a 1 by
        // 1 wall each sits 0.25 from the centre both ways; when either side is under half a unit
        // they hide but still fit the box.
        follower->spriteRenderer = crate;
        follower->boxCollider2D = box;
        // At 0.4 thick the rounding is 0.4 - 0.1 = 0.3, which leaves a box 0.1 thick with an edge
        // radius of 0.15.
        follower->minColliderCore = PlatformScale::kMinCrateCore;  // a thin crate collides over its whole size
    }
    auto* resize = root.AddComponent<WallRectResize>();
    resize->_boxCollider = box;
    resize->_spriteRenderer = crate;
    // Without this reference the wall would ignore hits and stay up.
    resize->_rigidbody = body;
    Falls(root, false, body);
}

}  // namespace

engine::Prefab ObstacleCircleSmall() { return Boulder("obstacle_circle_small", 0.35f); }
engine::Prefab ObstacleCircleMedium() { return Boulder("obstacle_circle_medium", 0.6f); }
engine::Prefab ObstacleStickMedium() { return Template("obstacle_stick_medium", "Obstacle", BuildStick); }
engine::Prefab ObstacleRect() { return Template("obstacle_rect", "Wall", BuildWall); }

}  // namespace templates

namespace kinds {

namespace {
// Only the sprite takes the recorded size; the corner caps fit the box at their next update. A 3
// by 0.5 record ends as a 2.6 by 0.1 box with an edge radius of 0.2.
void ApplyWall(const leveldata::ObstacleRecMedium& record, engine::GameObject& wall) {
    placing::PlaceTurned(record, wall);
    if (auto* sprite = wall.GetComponent<engine::SpriteRenderer>()) sprite->size = record.GetSize().ToVec2();
}
// Reads back what ApplyWall sets. The size comes from the sprite because the box is smaller by its
// rounding; without a sprite the record keeps the size ReadTurned left in it.
leveldata::ObstacleRecMedium ReadWall(const engine::GameObject& wall) {
    leveldata::ObstacleRecMedium record = placing::ReadTurned<leveldata::ObstacleRecMedium>(wall);
    if (auto* sprite = wall.GetComponent<engine::SpriteRenderer>()) {
        record.width = sprite->size.x;
        record.height = sprite->size.y;
    }
    return record;
}
}  // namespace

// The template is named with its namespace because the plain name would mean this function.
LevelKind ObstacleCircleSmall() {
    return ListKind<leveldata::ObstacleCircleSmall>({"obstacle_circle_small", "listObtacleSmall", "Obstacle",
                                                     templates::ObstacleCircleSmall, Appear::Grow, false, true},
                                                    &leveldata::LevelData::listObstacleSmall, placing::Place,
                                                    placing::ReadPlace<leveldata::ObstacleCircleSmall>);
}
LevelKind ObstacleCircleMedium() {
    return ListKind<leveldata::ObstacleCircleMedium>({"obstacle_circle_medium", "listObtacleMedium", "Obstacle",
                                                      templates::ObstacleCircleMedium, Appear::Grow, false, true},
                                                     &leveldata::LevelData::listObstacleMedium, placing::Place,
                                                     placing::ReadPlace<leveldata::ObstacleCircleMedium>);
}
// The turned pair of placing functions goes together, one for loading and one for reading back;
// mixing it with the plain pair would treat the stick's angle differently each way.
LevelKind ObstacleStickMedium() {
    return ListKind<leveldata::ObstacleStickMedium>({"obstacle_stick_medium", "listObstacleStickMedium", "Obstacle",
                                                     templates::ObstacleStickMedium, Appear::Grow, false, true},
                                                    &leveldata::LevelData::listObstacleStickMedium,
                                                    placing::PlaceTurned,
                                                    placing::ReadTurned<leveldata::ObstacleStickMedium>);
}
LevelKind ObstacleRect() {
    return ListKind<leveldata::ObstacleRecMedium>(
        {"obstacle_rect", "listObstacleRecMedium", "Wall", templates::ObstacleRect, Appear::Grow, false, true},
        &leveldata::LevelData::listObstacleRecMedium, ApplyWall, ReadWall);
}

}  // namespace kinds

}  // namespace items
