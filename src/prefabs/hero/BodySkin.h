#pragma once
// The hero's outfit: which of the bodies it wears, chosen by index like a frame of a sprite
// sheet. Puts the torso and cape pictures on and colours the limbs, the far ones a shade darker.
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

namespace prefabs::hero {

class BodySkin : public engine::Component {
public:
    struct Limb {
        engine::Ref<engine::SpriteRenderer> upper, lower;
        bool far = false;  // behind the body
    };

    engine::Ref<engine::SpriteRenderer> torso;
    engine::Ref<engine::SpriteRenderer> cape;
    Limb armBack, armFront, legBack, legFront;

    // A body outside the known ones is logged and body 0 is worn.
    void SetFrame(int body);
    int Frame() const { return frame_; }

private:
    int frame_ = 0;
};

}  // namespace prefabs::hero
