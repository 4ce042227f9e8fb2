#pragma once
// The hero's outfit: which of the bodies it wears, chosen by index like a frame of a sprite
// sheet. Puts the torso and cape pictures on and colours the limbs, the far ones a shade darker.
#include <vector>

#include "core/HeroSkin.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace prefabs {

namespace hero {

class BodySkin : public core::HeroSkin {
public:
    static constexpr float kFarShade = 0.18f;  // how much darker the far limbs are

    struct Limb {
        engine::Ref<engine::SpriteRenderer> upper, lower;
        bool far = false;  // behind the body
    };

    engine::Ref<engine::SpriteRenderer> torso;
    engine::Ref<engine::SpriteRenderer> cape;
    Limb armBack, armFront, legBack, legFront;

    void SetFrame(int body) override;
    int Frame() const override { return frame_; }

private:
    int frame_ = 0;
};

}  // namespace hero

}  // namespace prefabs
