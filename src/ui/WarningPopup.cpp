/*
 * Shows a message over a dimmed layer, runs the callback of the button pressed and destroys the
 * whole popup object. RegisterTemplate has to run before Create, which instantiates by the same
 * path. The template starts hidden with the two-button layout; ShowConfirm or ShowChoice then
 * resets the buttons, stores the callbacks and sets the texts. A popup serves one answer, so the
 * next message needs another Create.
 */
#include "ui/WarningPopup.h"

#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UICanvas.h"
#include "locale_audio/Localization.h"
#include "ui/UiKit.h"

namespace ui {

using namespace ui;

namespace {
// Offsets from the card's middle. Buttons 220 wide with centres 250 apart leave a gap of 30; a
// lone button moves to the centre.
constexpr Vec2 kConfirmAt{-125, -100}, kCancelAt{125, -100}, kAloneAt{0, -100};

void Place(const engine::Ref<engine::Button>& button, Vec2 at) {
    if (button) button->GetComponent<engine::RectTransform>()->anchoredPosition = at;
}

void SetCaption(const engine::Ref<engine::Button>& button, const std::string& label) {
    if (button) Caption(*button)->text = label;
}
}  // namespace

void WarningPopup::Awake() {
    if (alertText) alertText->text.clear();
    // The listeners go through the member functions, which look up onConfirm and onCancel at the
    // moment of the press, so a new message only has to replace the callbacks.
    if (ConfirmBtn) ConfirmBtn->AddListener([this] { OnConfirmBtn(); });
    if (CancelBtn) CancelBtn->AddListener([this] { OnCancelBtn(); });
}

void WarningPopup::ResetButton() {
    if (CancelBtn) CancelBtn->gameObject()->SetActive(true);
    isShowUp = false;
    onConfirm = nullptr;
    onCancel = nullptr;
    SetCaption(ConfirmBtn, locale_audio::Localization::GetTextWithID("UI_OK"));
    Place(ConfirmBtn, kConfirmAt);
    Place(CancelBtn, kCancelAt);
}

void WarningPopup::ShowConfirm(const std::string& mess, std::function<void()> onConfirmBtn,
                               std::function<void()> onCancelBtn, bool showCancel) {
    onEnter();
    ResetButton();
    isShowUp = true;
    // Leaves before the callbacks are stored: ResetButton has just cleared them, so a press after
    // an empty message only removes the popup.
    if (mess.empty()) return;
    if (alertText) alertText->text = mess;
    onConfirm = std::move(onConfirmBtn);
    onCancel = std::move(onCancelBtn);
    if (CancelBtn) CancelBtn->gameObject()->SetActive(showCancel);
    // ResetButton has already put the button in its two-button place, so only the lone case moves
    // it.
    if (!showCancel) Place(ConfirmBtn, kAloneAt);
}

void WarningPopup::ShowChoice(const std::string& mess, std::function<void()> onConfirmBtn,
                              std::function<void()> onCancelBtn, const std::string& confirmBtnLabel,
                              const std::string& cancelBtnLabel) {
    // Has to come before the assignments below, because it clears both callbacks and puts the
    // default caption back on the confirm button.
    ResetButton();
    isShowUp = true;
    if (alertText) alertText->text = mess;
    onEnter();
    onConfirm = std::move(onConfirmBtn);
    onCancel = std::move(onCancelBtn);
    SetCaption(ConfirmBtn, confirmBtnLabel);
    SetCaption(CancelBtn, cancelBtnLabel);
}

void WarningPopup::OnConfirmBtn() { Answer(onConfirm); }
void WarningPopup::OnCancelBtn() { Answer(onCancel); }

void WarningPopup::Answer(std::function<void()>& callback) {
    // Taken first: the callback may show another popup.
    auto once = std::move(callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; a second
    // press then finds nothing to call.
    callback = nullptr;
    if (once) once();
    scene().Destroy(gameObject());
}

namespace {
void BuildPopup(GameObject& root) {
    root.AddComponent<engine::UICanvas>()->sortOrder = 8;
    GameObject* card = nullptr;
    GameObject* main = Popup(root, "guiMain", {760, 460}, card);
    engine::Label* text = Text(*card, "Alert", kMiddle, {0, 70}, {680, 220}, "", 48, palette::kInk);
    engine::Button* confirm = MakeButton(*card, "Confirm", kMiddle, kConfirmAt, {220, 110}, "", 48, palette::kGo);
    engine::Button* cancel = MakeButton(*card, "Cancel", kMiddle, kCancelAt, {220, 110},
                                        locale_audio::Localization::GetTextWithID("UI_CANCEL"), 48, palette::kSoftInk);
    auto* popup = root.AddComponent<WarningPopup>();
    popup->guiMain = main;
    popup->ConfirmBtn = confirm;
    popup->CancelBtn = cancel;
    popup->alertText = text;
    // The dim, the card and the buttons hang under this panel, so an instantiated popup displays
    // nothing yet.
    main->SetActive(false);
}
}  // namespace

void WarningPopup::RegisterTemplate() {
    engine::PrefabLibrary::Register(TEMPLATE_PATH, {"ZKWarningPopup", BuildPopup});
}

// Null when the template can't be instantiated. The pointer must not be used once an answer was
// given, since Answer destroys the object.
WarningPopup* WarningPopup::Create(engine::Scene& scene) {
    GameObject* root = scene.Instantiate(TEMPLATE_PATH);
    return root ? root->GetComponent<WarningPopup>() : nullptr;
}

}  // namespace ui
