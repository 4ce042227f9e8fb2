#pragma once
// Screens and cards come in with a short grow from slightly small, each time they are shown.
#include "engine/scene/Component.h"

namespace ui {

class PopIn : public engine::Component {
public:
    static constexpr float START_SCALE = 0.9f;
    static constexpr float SECONDS = 0.18f;

    void OnEnable() override;
};

}  // namespace ui
