// Platforms: the stretchable wooden strip and the three round stones.
//
// The strip's own tiled sprite holds its drawn size (set by the loader; it is not drawn). The
// picture is a rounded rectangle built from pieces that follow that size: two crossing bands
// and four quarter-unit corner discs (PlatformTexture), an inner panel scaled to three
// quarters of the size (the mask) and the plank seams over it (the fill). The collider is a box
// half a unit smaller, rounded by a quarter unit, so it matches the picture's outline.
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "items/ItemKinds.h"
#include "items/art/LevelArt.h"
#include "items/art/PrefabParts.h"
#include "items/platform/PlatformScale.h"
#include "items/platform/PlatformTexture.h"

namespace items {

namespace templates {
namespace {

const engine::Color kFrame = engine::Color::Hex(0x8B5A2B);
const engine::Color kPanel = engine::Color::Hex(0xC68642);
constexpr engine::Vec2 kStartSize{2, 0.6f};
// Half of PlatformScale::kRounding, and the quarter unit by which PlatformTexture sets the corners
// in. Change them together, or the picture and the collider no longer share an outline.
constexpr float kCornerRadius = 0.25f;
constexpr float kFriction = 0.6f;

// At 2 by 0.6 the horizontal band is scaled by 4 and 0.2 to measure 2 by 0.1, the vertical one by
// 3 and 1.2 to measure 1.5 by 0.6. The discs, centred 0.75 across and 0.05 up or down, fill the
// corners between them. All share one colour, so the overlaps do not show.
void PlatformPiece(engine::GameObject& root, engine::SpriteRenderer* size, engine::BoxCollider2D* box,
                   PlatformTexture::Shape shape) {
    const bool band =
        shape == PlatformTexture::Shape::SquareHorizontal || shape == PlatformTexture::Shape::SquareVerticle;
    engine::GameObject* piece = Child(root, band ? "Band" : "Corner");
    // Bands are half-unit squares scaled up; corners are discs of the corner radius.
    if (band)
        AddSprite(*piece, "", {0.5f, 0.5f}, order::kPlatform, kFrame);
    else
        AddSprite(*piece, art::kDisc, {2 * kCornerRadius, 2 * kCornerRadius}, order::kPlatform, kFrame);
    auto* follower = piece->AddComponent<PlatformTexture>();
    follower->shape = shape;
    // This has to be the root's sprite: PlatformTexture looks for a PlatformScale on the same
    // object to get the picture's size while the platform appears.
    follower->spriteRenderer = size;
    // Each piece refits this box with the default minColliderCore, which PlatformScale uses too.
    // With a different value on one piece, a thin platform's box would depend on which update ran
    // last.
    follower->boxCollider2D = box;
}

void BuildRect(engine::GameObject& root) {
    auto* size = AddSprite(root, art::kPlankGrain, kStartSize, order::kPlatform);
    size->drawMode = engine::SpriteDrawMode::Tiled;
    // Only the drawing is turned off; the size stays readable for the pieces, PlatformScale and
    // ReadRect.
    size->SetEnabled(false);
    auto* box = root.AddComponent<engine::BoxCollider2D>();
    // This gives 1.5 by 0.1, which the edge radius brings back to 2 by 0.6.
    box->SetSize({kStartSize.x - PlatformScale::kRounding, kStartSize.y - PlatformScale::kRounding});
    box->SetEdgeRadius(kCornerRadius);
    // Friction survives resizing, as FitCollider changes only the edge radius, the size and
    // whether the box is enabled.
    box->SetFriction(kFriction);

    for (auto shape : {PlatformTexture::Shape::SquareHorizontal, PlatformTexture::Shape::SquareVerticle,
                       PlatformTexture::Shape::CircleTopRight, PlatformTexture::Shape::CircleTopLeft,
                       PlatformTexture::Shape::CircleBottomRight, PlatformTexture::Shape::CircleBottomLeft})
        PlatformPiece(root, size, box, shape);

    engine::GameObject* mask = Child(root, "Mask");
    // A unit square, so its scale is its size: at 2 by 0.6 PlatformScale makes it 1.5 by 0.45.
    AddSprite(*mask, "", {1, 1}, order::kPlatform + 1, kPanel);
    engine::GameObject* fill = Child(root, "Fill");
    // The scale stays fixed while PlatformScale sets the grain's size to the full picture, so the
    // grain covers the same area as the mask. A tile of 1.2 shows as 0.9, however long the
    // platform is.
    fill->transform().localScale = {PlatformScale::kMaskFraction, PlatformScale::kMaskFraction};
    auto* grain = AddSprite(*fill, art::kPlankGrain, kStartSize, order::kPlatform + 2);
    grain->drawMode = engine::SpriteDrawMode::Tiled;
    grain->tileSize = {1.2f, 1.2f};

    // PlatformScale finds the root's sprite and box itself in Start; only the parts on child
    // objects have to be handed over.
    auto* scale = root.AddComponent<PlatformScale>();
    scale->platformFill = grain;
    scale->maskTranfrom = mask;
}

engine::Prefab RoundStone(const char* name, float radius) {
    return Template(name, "Platform", [radius](engine::GameObject& root) {
        auto* circle = root.AddComponent<engine::CircleCollider2D>();
        circle->SetRadius(radius);
        circle->SetFriction(kFriction);
        AddSprite(root, art::kStoneDisc, {2 * radius, 2 * radius}, order::kPlatform);
    });
}

}  // namespace

engine::Prefab PlatformRect() { return Template("platform_rect", "Platform", BuildRect); }
engine::Prefab PlatformCircleTiny() { return RoundStone("platform_circle_tiny", 0.25f); }
engine::Prefab PlatformCircleSmall() { return RoundStone("platform_circle_small", 0.45f); }
engine::Prefab PlatformCircleMedium() { return RoundStone("platform_circle_medium", 0.75f); }

}  // namespace templates

namespace kinds {

namespace {
// The sprite takes the size and PlatformScale passes it on at its next update. The motion must be
// set before play begins, when StartMoving reads it once: a speed of 3, 0 with a timeMoving of 2
// goes 3 units right in two seconds and then back.
void ApplyRect(const leveldata::PlatformData& record, engine::GameObject& platform) {
    placing::PlaceTurned(record, platform);
    if (auto* sprite = platform.GetComponent<engine::SpriteRenderer>()) sprite->size = {record.width, record.height};
    if (auto* scale = platform.GetComponent<PlatformScale>()) scale->SetData(record);
}
leveldata::PlatformData ReadRect(const engine::GameObject& platform) {
    leveldata::PlatformData record = placing::ReadTurned<leveldata::PlatformData>(platform);
    // The sprite's own size is read, not PictureSize, so a platform 4 wide is recorded as 4 even
    // while half of it shows.
    if (auto* sprite = platform.GetComponent<engine::SpriteRenderer>()) {
        record.width = sprite->size.x;
        record.height = sprite->size.y;
    }
    // Without a PlatformScale the record keeps the motion values it already had.
    if (auto* scale = platform.GetComponent<PlatformScale>()) {
        record.timeMoving = scale->timeMoving;
        record.speed = scale->speed;
        record.speedRotate = scale->speedRotate;
        record.maxRotate = scale->maxRotate;
    }
    return record;
}
}  // namespace

LevelKind PlatformRect() {
    return ListKind<leveldata::PlatformData>(
        {"platform_rect", "listPlatform", "Platform", templates::PlatformRect, Appear::Widen, true},
        &leveldata::LevelData::listPlatform, ApplyRect, ReadRect);
}
LevelKind PlatformCircleTiny() {
    return ListKind<leveldata::PlatformCircleTiny>(
        {"platform_circle_tiny", "listPlatformCircleTiny", "Platform", templates::PlatformCircleTiny},
        &leveldata::LevelData::listPlatformCircleTiny, placing::Place,
        placing::ReadPlace<leveldata::PlatformCircleTiny>);
}
LevelKind PlatformCircleSmall() {
    return ListKind<leveldata::PlatformCircleSmall>(
        {"platform_circle_small", "listPlatformCircleSmall", "Platform", templates::PlatformCircleSmall},
        &leveldata::LevelData::listPlatformCircleSmall, placing::Place,
        placing::ReadPlace<leveldata::PlatformCircleSmall>);
}
LevelKind PlatformCircleMedium() {
    return ListKind<leveldata::PlatformCircleMedium>(
        {"platform_circle_medium", "listPlatformCircleMedium", "Platform", templates::PlatformCircleMedium},
        &leveldata::LevelData::listPlatformCircleMedium, placing::Place,
        placing::ReadPlace<leveldata::PlatformCircleMedium>);
}

}  // namespace kinds

}  // namespace items
