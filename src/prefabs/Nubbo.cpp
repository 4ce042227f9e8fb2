// The hero: a round-headed stick figure. The root "Nubbo" only places it; its child "Stickman"
// is the body the rules touch (tag "Nubbo", the body, the capsule, the animator and
// StickmanController), so the bee's "stickman" name test and the cannon ball's component test
// both find it.
#include <cmath>
#include <string>

#include "core/NubboEye.h"
#include "core/StickmanController.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "prefabs/LevelArt.h"
#include "prefabs/LevelPrefabs.h"
#include "prefabs/PrefabParts.h"
#include "progress/Constant.h"

namespace prefabs {
namespace {

constexpr engine::Vec2 kBodySize{0.5f, 1.3f};
constexpr float kLimb = 0.07f;  // stroke width of the arms and legs
const engine::Color kInk = engine::Color::Hex(0x2B2B2B);

// A limb as a thin bar from a to b.
void Limb(engine::GameObject& parent, const char* name, engine::Vec2 a, engine::Vec2 b, int order) {
    engine::Vec2 d = b - a;
    engine::GameObject* limb = Child(parent, name, (a + b) / 2);
    limb->transform().localRotation = std::atan2(d.y, d.x) * engine::kRadToDeg;
    AddSprite(*limb, art::kPill, {d.Length() + kLimb, kLimb}, order, kInk);
}

// Hat i: none for 0, then three shapes in turn through a palette.
engine::GameObject* Hat(engine::GameObject& parent, int index) {
    static const unsigned kPalette[] = {0xE5484D, 0x3D8BFD, 0x3DBE6A, 0xFFCF3F, 0x8E5CF7, 0xFF8C1A, 0x2B2B2B};
    engine::GameObject* hat = Child(parent, "Hat" + std::to_string(index), {0, 0.55f});
    if (index > 0) {
        engine::Color color = engine::Color::Hex(kPalette[(index - 1) % 7]);
        switch ((index - 1) % 3) {
            case 0: AddSprite(*hat, art::kCap, {0.5f, 0.25f}, order::kHero + 6, color); break;
            case 1: hat->transform().localPosition = {0, 0.64f}; AddSprite(*hat, art::kTopHat, {0.42f, 0.42f}, order::kHero + 6, color); break;
            default: AddSprite(*hat, art::kBeanie, {0.5f, 0.38f}, order::kHero + 6, color); break;
        }
    }
    hat->SetActive(index == 0);
    return hat;
}

void Build(engine::GameObject& root) {
    engine::GameObject* stickman = Child(root, "Stickman");
    stickman->tag = "Nubbo";
    auto* body = stickman->AddComponent<engine::Rigidbody2D>();
    body->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    body->SetCollisionDetection(engine::CollisionDetectionMode2D::Continuous);
    auto* capsule = stickman->AddComponent<engine::CapsuleCollider2D>();
    capsule->SetSize(kBodySize);
    auto* animator = stickman->AddComponent<engine::Animator>(
        TriggerStates({"walk", "idle1", "idle2", "idle3", "idle4", "water", "lose", "blood", "win", "sad"}));
    auto* controller = stickman->AddComponent<StickmanController>();
    controller->animator = animator;
    controller->capsuleCollider2 = capsule;

    // The picture, mirrored as a whole to face the bag.
    engine::GameObject* stick = Child(*stickman, "Stick");
    controller->objStick = stick;
    const int o = order::kHero;
    Limb(*stick, "LegLeft", {0, -0.22f}, {-0.16f, -0.62f}, o);
    Limb(*stick, "LegRight", {0, -0.22f}, {0.16f, -0.62f}, o);
    Limb(*stick, "ArmLeft", {0, -0.02f}, {-0.22f, -0.28f}, o);
    Limb(*stick, "ArmRight", {0, -0.02f}, {0.22f, -0.28f}, o);
    engine::GameObject* torso = Child(*stick, "Body", {0, -0.07f});
    torso->transform().localRotation = 90;
    controller->bodyMesh = AddSprite(*torso, art::kPill, {0.36f, 0.16f}, o + 1, kInk);
    engine::GameObject* head = Child(*stick, "Head", {0, 0.3f});
    AddSprite(*head, art::kHead, {0.56f, 0.56f}, o + 2);
    for (float x : {-0.1f, 0.1f}) {
        engine::GameObject* eye = Child(*head, x < 0 ? "EyeLeft" : "EyeRight", {x, 0});
        AddSprite(*eye, art::kDisc, {0.1f, 0.1f}, o + 3, kInk);
        auto* look = eye->AddComponent<NubboEye>();
        look->nubbo = stickman;
    }
    engine::GameObject* hats = Child(*stick, "Hats");
    for (int i = 0; i < Constant::MAX_HAT; ++i) controller->listHats.push_back(Hat(*hats, i));
    controller->hip = Child(*stick, "Hip", {0, -0.22f});

    // Blood marks are placed in a space of their own whose box x -1.5..1.5, y -3.5..-1 covers
    // the head and body; spSplatter is shown by the blood animation, tfSplatter keeps the rest.
    engine::GameObject* marks = Child(*stick, "SplatterSpace", {0, 0.35f});
    marks->transform().localScale = {0.12f, 0.12f};
    controller->tfSplatter = Child(*marks, "Splatters");
    engine::GameObject* splatter = Child(*marks, "Splatter");
    AddSprite(*splatter, art::kSplat, {2.5f, 2.5f}, o + 4, engine::Color::Hex(0xC0392B));
    splatter->SetActive(false);
    controller->spSplatter = splatter;
}

}  // namespace

engine::Prefab Nubbo() { return Template("Nubbo", "Untagged", Build); }

}  // namespace prefabs
