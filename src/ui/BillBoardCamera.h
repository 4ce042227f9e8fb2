#pragma once
// The particle picture: a camera far from the play field films a particle effect into a square
// texture, which billboards on the screens show. One effect at a time; asking for a new one
// moves on to the next in the list.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"

namespace ui {

class BillBoardCamera : public engine::Component {
public:
    static constexpr int TEX_SIZE = 512;
    static constexpr int TEX_SIZE_SMALL = 256;
    static constexpr float WIDE_SCREEN = 650;  // pixels across; wider screens get the big texture
    static constexpr const char* PARTICLE_PATH = "Particles/";
    // The world layer of the effects: only this camera shows it.
    static constexpr int LAYER = 5;
    static constexpr uint32_t LAYER_BIT = 1u << LAYER;

    // The texture's side on a screen this many pixels wide.
    static int TextureSide(float screenWidth);
    // Makes the camera and its effect parent, far below the play field.
    static BillBoardCamera* Create(engine::Scene& scene);

    // The picture, shared by every billboard: made on first use for this scene's renderer at
    // the screen's size then; empty while there is no renderer (headless).
    engine::Texture ParticleTexture();

    // Starts the next effect unless one is still being made (then false and nothing happens):
    // the current one goes, the next is made under the effect parent and `callbackDone` is
    // called once it runs.
    bool RandomNewBillboardScreen(std::function<void()> callbackDone = {});
    // Removes the effect shown, so that nothing moves while no billboard is in view.
    void Rest();
    bool IsMaking() const { return making_; }

    void Update() override;
    void OnDisable() override { making_ = false; }

    engine::Ref<engine::Camera> currentCamera;
    engine::Ref<engine::GameObject> effectParent;
    std::vector<std::string> effects;
    int curEffectIndex = -1;
    engine::Ref<engine::GameObject> currentEffect;

private:
    engine::Sequence MakeEffect(std::function<void()> done);
    engine::SequenceHandle makingSequence_;
    bool making_ = false;
};

}  // namespace ui
