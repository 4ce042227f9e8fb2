#pragma once
// Shows the particle camera's picture on its object's raw image. Each time it comes into view
// the particle camera moves on to its next effect; out of view, the effect is removed.
#include "engine/scene/Component.h"

namespace ui {

class BillBoard : public engine::Component {
public:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace ui
