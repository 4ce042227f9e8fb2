#pragma once
// A general message popup: a text with OK (and optionally Cancel), or a choice between two
// named answers. Each answer calls its callback once and removes the popup.
#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "foundation/IState.h"

namespace ui {

class WarningPopup : public foundation::IState<> {
public:
    static constexpr const char* TEMPLATE_PATH = "Menu/ZKWarningPopup";
    static void RegisterTemplate();
    // Makes a popup on its own canvas above the screens.
    static WarningPopup* Create(engine::Scene& scene);

    void Awake() override;
    // An empty message shows the popup with its buttons reset and the previous text.
    void ShowConfirm(const std::string& mess, std::function<void()> onConfirmBtn, std::function<void()> onCancelBtn,
                     bool showCancel);
    void ShowChoice(const std::string& mess, std::function<void()> onConfirmBtn, std::function<void()> onCancelBtn,
                    const std::string& confirmBtnLabel, const std::string& cancelBtnLabel);
    void OnConfirmBtn();
    void OnCancelBtn();
    bool IsShowUp() const { return isShowUp; }

    engine::Ref<engine::Button> ConfirmBtn, CancelBtn;
    engine::Ref<engine::Label> alertText;

private:
    void ResetButton();
    // Calls `callback` once, then removes the popup.
    void Answer(std::function<void()>& callback);

    bool isShowUp = false;
    std::function<void()> onConfirm, onCancel;
};

}  // namespace ui
