#pragma once
// The hero's jointed picture: the nodes the animation clips turn and move, and the face and
// stain they change. Everything is drawn for a hero facing right; the node above mirrors it.
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "prefabs/hero/HeroLooks.h"

namespace prefabs {

namespace hero {

class BodySkin;

// One moment of the hero's body language. Angles are degrees counter-clockwise; a limb at 0
// hangs straight down and a positive angle swings it toward the side the hero faces. The far
// limbs are on the other side, so a pose that is the same on both sides mirrors their angles.
struct StickPose {
    engine::Vec2 lift{};  // the whole figure, from where it stands
    float tilt = 0;       // the whole figure, about its feet
    float lean = 0;       // the upper body, about the hip
    float head = 0;
    float shoulderBack = -22, elbowBack = 10, shoulderFront = 22, elbowFront = -10;
    float hipBack = -3, kneeBack = 0, hipFront = 3, kneeFront = 0;

    static StickPose Lerp(const StickPose& a, const StickPose& b, float t);
};

struct Face {
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
};

class StickmanRig : public engine::Component {
public:
    // A limb turns at its shoulder or hip (upper) and at its elbow or knee (lower).
    struct Limb {
        engine::Ref<engine::GameObject> upper, lower;
    };

    engine::Ref<engine::GameObject> figure;  // turns about the feet
    engine::Ref<engine::GameObject> spine;   // turns about the hip
    engine::Ref<engine::GameObject> head;
    Limb armBack, armFront, legBack, legFront;
    std::vector<engine::Ref<engine::SpriteRenderer>> eyes;
    engine::Ref<engine::SpriteRenderer> mouth;
    engine::Ref<engine::SpriteRenderer> stain;  // the mark the blood clip shows

    void Apply(const StickPose& pose);
    void SetFace(Face face);
    // The stain at `amount` of its size; 0 hides it.
    void ShowStain(float amount);
};

// What the hero's rules are wired to.
struct StickmanParts {
    StickmanRig* rig = nullptr;
    BodySkin* skin = nullptr;
    engine::GameObject* eyes[2] = {};
    std::vector<engine::GameObject*> hats;  // one per hat index, all hidden
    engine::GameObject* stain = nullptr;    // hidden; the template of the stored marks too
    engine::GameObject* stains = nullptr;   // parent of the stored marks
};

// Builds the picture under `stick` and puts the rig and the skin on `owner`.
StickmanParts BuildStickman(engine::GameObject& owner, engine::GameObject& stick);

// A sprite showing the picture over the rectangle it was painted for.
void ShowPicture(engine::SpriteRenderer& sprite, const Picture& picture);

}  // namespace hero

}  // namespace prefabs
