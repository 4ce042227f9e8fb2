/*
 * Covers the screen with a translucent panel and a turning ring of dots for a fixed time. OnShow
 * raises the panel and starts the HideLater sequence, which lowers it again; both keep _isShow in
 * step with the panel, and Update turns the ring only while that flag is set. BuildMenuLoading
 * makes the object tree and hands the panel and the spinner to the component.
 */
#include "ui/MenuLoading.h"

#include <cmath>

#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UICanvas.h"
#include "ui/ScreenDecor.h"
#include "ui/UiKit.h"

namespace ui {

using namespace ui;

void MenuLoading::Start() {
    Show(_panel, false);
    _isShow = false;
}

void MenuLoading::OnShow() {
    if (_isShow) return;
    Show(_panel, true);
    _isShow = true;
    StartSequence(HideLater());
}

engine::Sequence MenuLoading::HideLater() {
    co_await engine::WaitSeconds(SHOW_SECONDS);
    Show(_panel, false);
    _isShow = false;
}

void MenuLoading::Update() {
    // Scaling by deltaTime keeps the speed independent of the frame rate: 200 degrees a second is
    // 100 degrees over the 0.5 s shown.
    if (_isShow && _imageTransForm)
        _imageTransForm->transform().localRotation -= TURN_DEGREES_PER_SECOND * scene().time.deltaTime;
}

namespace {
void BuildMenuLoading(GameObject& root) {
    root.AddComponent<engine::UICanvas>()->sortOrder = 5;
    GameObject* panel = Layer(root, "Panel");
    Fill(*panel, Color{palette::kPaper.r, palette::kPaper.g, palette::kPaper.b, 0.6f}, true);
    GameObject* spinner = Box(*panel, "Spinner", kMiddle, {0, 0}, {200, 200});
    constexpr int kDots = 8;
    for (int i = 0; i < kDots; ++i) {
        const float angle = 2 * 3.14159265f * i / kDots;
        // Alpha climbs round the ring from 0.2 at i = 0 to 0.2 + 0.8 * 7 / 8 = 0.9 at i = 7, so
        // the dots read as a tail behind a bright head.
        engine::Image* dot =
            Fill(*Box(*spinner, "Dot", kMiddle, {80 * std::cos(angle), 80 * std::sin(angle)}, {38, 38}),
                 Color{palette::kInk.r, palette::kInk.g, palette::kInk.b, 0.2f + 0.8f * i / kDots}, false);
        decor::Disc(*dot);
    }
    auto* loading = root.AddComponent<MenuLoading>();
    loading->_panel = panel;
    loading->_imageTransForm = spinner;
}
}  // namespace

void MenuLoading::RegisterTemplate() {
    engine::PrefabLibrary::Register(TEMPLATE_PATH, {"MenuLoading", BuildMenuLoading});
}

}  // namespace ui
