/*
 * Builds the hero as a tree of nodes and poses it by turning them. BuildStickman makes the joints
 * and sprites, hands the joints to StickmanRig and the tintable sprites to BodySkin, and returns
 * the parts that other code is wired to. After that, Apply, SetFace and ShowStain change the
 * existing nodes and sprites without creating new ones. Arms, torso, cape and head hang from the
 * spine while the legs hang from the figure, so leaning leaves the legs in place and tilting turns
 * everything.
 */
#include "prefabs/hero/StickmanRig.h"

#include <string>

#include "engine/scene/Scene.h"
#include "items/art/PrefabParts.h"
#include "prefabs/hero/BodySkin.h"
#include "prefabs/hero/FigureSize.h"

namespace prefabs {

namespace hero {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec2;
namespace fig = figure;

// Sorting orders inside the hero's band, back to front.
constexpr int kFar = items::templates::order::kHero;  // cape, far arm, both legs
constexpr int kTorso = items::templates::order::kHero + 1;
constexpr int kNearArm = items::templates::order::kHero + 2;
constexpr int kHead = items::templates::order::kHero + 3;
constexpr int kFace = items::templates::order::kHero + 4;
constexpr int kStain = items::templates::order::kHero + 5;
// Above the stain, so a hat covers the mark where the two overlap.
constexpr int kHat = items::templates::order::kHero + 6;

// Mirroring the hero turns its look. The eyes' node is scaled down so that the pupils, which
// NubboEye moves by up to a tenth, stay above the mouth.
using fig::kEyeApart;
using fig::kEyes;
using fig::kMouth;
constexpr float kEyeTravel = 0.5f;

SpriteRenderer* Sprite(GameObject& object, const Picture& picture, int sortingOrder) {
    auto* sprite = object.AddComponent<SpriteRenderer>();
    sprite->sortingOrder = sortingOrder;
    ShowPicture(*sprite, picture);
    return sprite;
}

// A hat's picture is painted when the hero first wears it: of the nineteen, one shows at a time,
// and painting them all held up the frame that builds the hero.
class HatOnFirstWear final : public engine::Component {
public:
    explicit HatOnFirstWear(int hat) : hat_(hat) {}
    void Awake() override {
        // Hat 0 has an empty picture and gets no sprite at all.
        if (Picture picture = HatPicture(hat_); picture.texture) Sprite(*gameObject(), picture, kHat);
    }

private:
    int hat_;
};

// A bone hanging from its joint, `length` long.
SpriteRenderer* Bone(GameObject& joint, float length, int sortingOrder) {
    GameObject* bone = items::templates::Child(joint, "Bone", {0, -length / 2});
    bone->transform().localRotation = 90;
    SpriteRenderer* sprite = Sprite(*bone, BonePicture(), sortingOrder);
    sprite->size.x += length - kBoneLength;  // the picture is centred: it stretches both ways
    return sprite;
}

// Upper bone from `parent` at `at`, lower bone from its end.
StickmanRig::Limb Limb(GameObject& parent, const std::string& name, Vec2 at, float upper, float lower, int sortingOrder,
                       BodySkin::Limb& skin) {
    GameObject* top = items::templates::Child(parent, name, at);
    // Being a child of the upper joint, the lower one follows when the upper turns, and its own
    // rotation is the bend at the elbow or knee.
    GameObject* bottom = items::templates::Child(*top, name + "Lower", {0, -upper});
    skin.upper = Bone(*top, upper, sortingOrder);
    skin.lower = Bone(*bottom, lower, sortingOrder);
    return {top, bottom};
}

// An eye's picture at its size in the world, inside the scaled eyes' node.
void ShowEye(SpriteRenderer& sprite, const Picture& picture) {
    ShowPicture(sprite, picture);
    // ShowPicture has just reset the size, so this has to follow it each time. An eye 0.1 wide
    // becomes 0.2 here, and the node's scale of 0.5 brings it back to 0.1.
    sprite.size = sprite.size / kEyeTravel;
}

// Nothing clamps t here: from 10 to 20, 0.25 gives 12.5 and 1.5 gives 25.
float Mix(float a, float b, float t) { return a + (b - a) * t; }

// A joint that is not set is skipped, so a partly filled rig can still be posed.
void Turn(const engine::Ref<GameObject>& node, float degrees) {
    if (node) node->transform().localRotation = degrees;
}

}  // namespace

// Angles are mixed as plain numbers, not by the shorter way round: halfway from 350 to 10 is 180.
// A field added to StickPose needs its own line here, or the result keeps that field's default.
StickPose StickPose::Lerp(const StickPose& a, const StickPose& b, float t) {
    StickPose p;
    p.lift = Vec2::Lerp(a.lift, b.lift, t);
    p.tilt = Mix(a.tilt, b.tilt, t);
    p.lean = Mix(a.lean, b.lean, t);
    p.head = Mix(a.head, b.head, t);
    p.shoulderBack = Mix(a.shoulderBack, b.shoulderBack, t);
    p.elbowBack = Mix(a.elbowBack, b.elbowBack, t);
    p.shoulderFront = Mix(a.shoulderFront, b.shoulderFront, t);
    p.elbowFront = Mix(a.elbowFront, b.elbowFront, t);
    p.hipBack = Mix(a.hipBack, b.hipBack, t);
    p.kneeBack = Mix(a.kneeBack, b.kneeBack, t);
    p.hipFront = Mix(a.hipFront, b.hipFront, t);
    p.kneeFront = Mix(a.kneeFront, b.kneeFront, t);
    return p;
}

// Every value is set outright rather than added to the last one, so poses do not pile up and the
// order of calls leaves no trace. The lift is counted from the figure's resting place at kFeet.
void StickmanRig::Apply(const StickPose& pose) {
    if (figure) {
        figure->transform().localPosition = Vec2{0, fig::kFeet} + pose.lift;
        figure->transform().localRotation = pose.tilt;
    }
    Turn(spine, pose.lean);
    Turn(head, pose.head);
    Turn(armBack.upper, pose.shoulderBack);
    Turn(armBack.lower, pose.elbowBack);
    Turn(armFront.upper, pose.shoulderFront);
    Turn(armFront.lower, pose.elbowFront);
    Turn(legBack.upper, pose.hipBack);
    Turn(legBack.lower, pose.kneeBack);
    Turn(legFront.upper, pose.hipFront);
    Turn(legFront.lower, pose.kneeFront);
}

void StickmanRig::SetFace(Face face) {
    const Picture eye = EyePicture(face.eyes);
    for (const auto& sprite : eyes)
        if (sprite) ShowEye(*sprite, eye);
    if (mouth) ShowPicture(*mouth, MouthPicture(face.mouth));
}

// Zero or a negative amount hides the mark. The size is taken afresh from the picture on each
// call, so 0.5 is half the painted size however large the mark was before.
void StickmanRig::ShowStain(float amount) {
    if (!stain) return;
    stain->gameObject()->SetActive(amount > 0);
    const Picture picture = StainPicture();
    stain->size = Vec2{picture.area.width, picture.area.height} * amount;
}

void ShowPicture(SpriteRenderer& sprite, const Picture& picture) {
    sprite.texture = picture.texture;
    sprite.size = {picture.area.width, picture.area.height};
    // The pivot is the place of the node's origin as a fraction of the picture: an area starting
    // at x = -0.1 and 0.4 wide gives 0.25. Width and height must therefore not be zero.
    sprite.pivot = {-picture.area.x / picture.area.width, -picture.area.y / picture.area.height};
}

// Creation order matters: cape, legs and far arm share one sorting order, and only the order in
// which they are made decides which lies on top.
StickmanParts BuildStickman(GameObject& owner, GameObject& stick) {
    StickmanParts parts;
    auto* rig = owner.AddComponent<StickmanRig>();
    auto* skin = owner.AddComponent<BodySkin>();
    parts.rig = rig;
    parts.skin = skin;
    skin->armBack.far = true;
    skin->legBack.far = true;

    // The node sits at the feet so that a tilt turns the figure about them; the spine, set at hip
    // height, does the same for a lean.
    GameObject* figure = items::templates::Child(stick, "Figure", {0, fig::kFeet});
    GameObject* spine = items::templates::Child(*figure, "Spine", {0, fig::kHip});
    rig->figure = figure;
    rig->spine = spine;

    // Back to front within the same order: what is made first is drawn first.
    GameObject* cape = items::templates::Child(*spine, "Cape");
    skin->cape = Sprite(*cape, CapePicture(0), kFar);
    // The far limbs are on the side the hero turns away from.
    rig->legBack = Limb(*figure, "LegBack", {-fig::kHipApart, fig::kHip}, fig::kThigh, fig::kShin, kFar, skin->legBack);
    rig->legFront =
        Limb(*figure, "LegFront", {fig::kHipApart, fig::kHip}, fig::kThigh, fig::kShin, kFar, skin->legFront);
    rig->armBack = Limb(*spine, "ArmBack", {-fig::kShoulderApart, fig::kShoulder}, fig::kUpperArm, fig::kForearm, kFar,
                        skin->armBack);
    GameObject* torso = items::templates::Child(*spine, "Torso");
    skin->torso = Sprite(*torso, TorsoPicture(0), kTorso);
    rig->armFront = Limb(*spine, "ArmFront", {fig::kShoulderApart, fig::kShoulder}, fig::kUpperArm, fig::kForearm,
                         kNearArm, skin->armFront);

    GameObject* head = items::templates::Child(*spine, "Head", {0, fig::kHeadCentre});
    rig->head = head;
    Sprite(*head, HeadPicture(), kHead);
    GameObject* eyes = items::templates::Child(*head, "Eyes", kEyes);
    eyes->transform().localScale = {kEyeTravel, kEyeTravel};
    for (int i = 0; i < 2; ++i) {
        // Dividing by the scale cancels it: the eyes stand at -kEyeApart and +kEyeApart in the
        // node, which is half of kEyeApart to either side on the head.
        GameObject* eye =
            items::templates::Child(*eyes, i == 0 ? "EyeBack" : "EyeFront", {(i - 0.5f) * kEyeApart / kEyeTravel, 0});
        SpriteRenderer* sprite = Sprite(*eye, EyePicture(Eyes::Open), kFace);
        ShowEye(*sprite, EyePicture(Eyes::Open));
        rig->eyes.push_back(sprite);
        parts.eyes[i] = eye;
    }
    GameObject* mouth = items::templates::Child(*head, "Mouth", kMouth);
    rig->mouth = Sprite(*mouth, MouthPicture(Mouth::Smile), kFace);

    GameObject* hats = items::templates::Child(*head, "Hats");
    for (int i = 0; i < kHatCount; ++i) {
        GameObject* hat = items::templates::Child(*hats, "Hat" + std::to_string(i));
        // Hidden before the component is added, so that Awake waits for the hat to be worn; the
        // other way round, all the hats could be painted during the build.
        hat->SetActive(false);
        hat->AddComponent<HatOnFirstWear>(i);
        parts.hats.push_back(hat);
    }

    GameObject* stainSpace =
        items::templates::Child(*figure, "SplatterSpace", {0, fig::kStainSpaceHeight - fig::kFeet});
    stainSpace->transform().localScale = {fig::kStainSpaceScale, fig::kStainSpaceScale};
    parts.stains = items::templates::Child(*stainSpace, "Splatters");
    GameObject* stain = items::templates::Child(*stainSpace, "Splatter");
    rig->stain = Sprite(*stain, StainPicture(), kStain);
    stain->SetActive(false);
    parts.stain = stain;

    // The default pose goes on last because Apply passes over joints that are not yet set.
    rig->Apply({});
    skin->SetFrame(0);
    return parts;
}

}  // namespace hero

}  // namespace prefabs
