#pragma once
// What the camera shows while the design tool is up: the whole view of play, fitted into the
// screen above the tool's panel, so nothing the panel would cover is out of sight or reach.
// Play gets its own view back when the tool goes.
#include <optional>

#include "engine/math/Vec2.h"
#include "engine/render/Camera.h"
#include "engine/scene/Object.h"

namespace designtool {

class EditView {
public:
    struct View {
        float halfHeight = 0;
        engine::Vec2 eye;
    };
    // The view that shows `play` on a screen whose bottom `covered` part (0 to 1) is hidden.
    static View Above(const View& play, float covered);

    // Fits the main camera; the first call since the last Restore keeps the view of play.
    void Fit(float covered);
    void Restore();

private:
    engine::Ref<engine::Camera> camera_;
    std::optional<View> play_;
    std::optional<float> shownHalfHeight_;  // the half-height Fit last gave the camera
};

}  // namespace designtool
