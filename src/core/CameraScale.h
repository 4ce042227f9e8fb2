#pragma once
// Fits the main camera to the screen once: on screens narrower than 9:16 the view grows taller
// so that its width stays what it is at 9:16; wider screens keep the designed height.
#include "engine/render/Camera.h"

namespace core {

class CameraScale : public engine::Component {
public:
    void Start() override;

    // The half-height for a designed half-height on a screen of this size.
    static float FittedSize(float startSize, engine::Vec2 screenPixels);

private:
    float _startSize = 6;
    engine::Camera* _mainCamera = nullptr;
};

}  // namespace core
