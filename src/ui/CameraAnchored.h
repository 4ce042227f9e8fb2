#pragma once
// Keeps its object centred on the main camera, so a backdrop stays in view as the camera moves.
#include "engine/scene/Component.h"

namespace ui {

class CameraAnchored : public engine::Component {
public:
    void Update() override;
};

}  // namespace ui
