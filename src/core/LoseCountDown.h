#pragma once
// Sits on the lose panel: offers the skip button only while a rewarded video could pay for it,
// and asks for a restart from the panel's restart control.
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"

namespace core {

class LoseCountDown : public engine::Component {
public:
    void OnEnable() override { Tick(); }
    // A video may become ready while the panel is up.
    void Update() override { Tick(); }
    // Shows the skip button only when a rewarded video is ready.
    void Tick();
    // The panel's restart control.
    void Restart();

    engine::Ref<engine::Button> btnSkip;
};

}  // namespace core
