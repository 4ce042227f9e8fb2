#pragma once
// Shows the particle camera's picture on its object's raw image. Each time it comes into view
// the particle camera moves on to its next effect; out of view, the effect is removed.
#include "engine/scene/GameObject.h"

namespace ui {

class BillBoardCamera;

class BillBoard : public engine::Component {
public:
    engine::Ref<BillBoardCamera> camera;  // whose picture it shows; none, it shows nothing

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace ui
