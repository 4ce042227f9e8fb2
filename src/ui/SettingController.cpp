#include "ui/SettingController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "locale_audio/Localization.h"
#include "ui/MenuInGame.h"
#include "locale_audio/SoundCues.h"
#include "ui/SoundSettings.h"

using namespace ui;

void SettingController::OnCheckBtnStatus() {
    if (objSFX) objSFX->SetActive(!soundsettings::IsMusicOn());
    if (objSound) objSound->SetActive(!soundsettings::IsBackgroundMusicOn());
    const Localization* localization = Localization::Instance();
    const LanguageInfo* language = localization ? localization->CurrentLanguageInfo() : nullptr;
    if (lbLanguage && language) lbLanguage->text = Localization::GetTextWithID("UI_LANGUAGE") + ": " + language->nativeName;
}

void SettingController::OnLanguage() {
    Localization* localization = Localization::Instance();
    if (!localization) return;
    const std::vector<LanguageInfo>& languages = localization->languageData.infos;
    auto current = std::find_if(languages.begin(), languages.end(),
                                [&](const LanguageInfo& info) { return info.Name == localization->CurrentLanguage(); });
    const size_t next = current == languages.end() ? 0 : (size_t(current - languages.begin()) + 1) % languages.size();
    if (languages.empty() || !localization->ChooseLanguage(languages[next].Name)) return;
    if (MenuInGame* menu = MenuInGame::Instance()) menu->ShowTexts();
    sound::Play("btnClick");
    OnCheckBtnStatus();
}

// The effects switch, as the sound manager names it.
void SettingController::OnSound() {
    soundsettings::SetMusicOn(!soundsettings::IsMusicOn());
    sound::Play("btnClick");
    OnCheckBtnStatus();
}

void SettingController::OnSfx() {
    soundsettings::SetBackgroundMusicOn(!soundsettings::IsBackgroundMusicOn());
    sound::Play("btnClick");
    OnCheckBtnStatus();
}
