#pragma once
// Fits the main camera to the screen: on screens narrower than 9:16 the view grows taller so
// that its width stays what it is at 9:16; wider screens keep the designed height. Each level
// is then framed on its own: the view grows, never shrinks, until the level's box stands clear
// of what covers the screen (the heads-up, the banner). Only the view changes, never the world.
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/render/Camera.h"

namespace core {

class CameraScale : public engine::Component {
public:
    void Start() override;

    // The half-height for a designed half-height on a screen of this size.
    static float FittedSize(float startSize, engine::Vec2 screenPixels);
    // The half-height, from `fittedSize` up, at which the world box `level`, seen from `eye` at
    // the screen's centre, meets none of the `covered` screen rectangles (pixels, y down).
    // A rectangle over the screen's centre cannot be cleared and is passed over.
    static float FramedSize(float fittedSize, engine::Vec2 screenPixels, engine::Vec2 eye, const engine::Rect& level,
                            const std::vector<engine::Rect>& covered);

    // The half-height that frames this camera on a level: from its fitted size, as FramedSize
    // has it; Frame sets it.
    float FrameSize(const engine::Rect& level, const std::vector<engine::Rect>& covered);
    void Frame(const engine::Rect& level, const std::vector<engine::Rect>& covered);

private:
    float _startSize = 6;
    engine::Camera* _mainCamera = nullptr;
};

}  // namespace core
