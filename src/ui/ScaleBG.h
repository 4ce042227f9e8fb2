#pragma once
// Stretches its sprite every frame so that it exactly fills the main camera's view.
#include "engine/scene/Component.h"

namespace ui {

class ScaleBG : public engine::Component {
public:
    void Update() override;
};

}  // namespace ui
