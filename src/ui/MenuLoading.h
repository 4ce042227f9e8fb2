#pragma once
// The loading spinner shown for a moment on every restart, over the level being rebuilt.
#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"

namespace ui {

class MenuLoading : public engine::Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Menu/MenuLoading";
    static constexpr float SHOW_SECONDS = 0.5f;
    static constexpr float TURN_DEGREES_PER_SECOND = 200;
    static void RegisterTemplate();

    // Shows the spinner for SHOW_SECONDS; a call while it shows is ignored.
    void OnShow();
    void Start() override;
    void Update() override;

    engine::Ref<engine::GameObject> _panel, _imageTransForm;

private:
    engine::Sequence HideLater();
    bool _isShow = false;
};

}  // namespace ui
