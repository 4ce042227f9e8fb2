/*
 * Turns the effects and music switches and steps through the languages. A handler changes the
 * stored value first and refreshes the panel last through OnCheckBtnStatus, which reads the state
 * back rather than keeping a copy. The names cross: OnSound turns the IsMusicOn switch, whose off
 * marker is objSFX, while OnSfx turns the background music, marked by objSound.
 */
#include "ui/SettingController.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "locale_audio/Localization.h"
#include "locale_audio/SoundCues.h"
#include "ui/MenuInGame.h"
#include "ui/SoundSettings.h"

namespace ui {

using namespace ui;

void SettingController::OnCheckBtnStatus() {
    if (objSFX) objSFX->SetActive(!soundsettings::IsMusicOn());
    if (objSound) objSound->SetActive(!soundsettings::IsBackgroundMusicOn());
    const locale_audio::Localization* localization = locale_audio::Localization::Instance();
    const locale_audio::LanguageInfo* language = localization ? localization->CurrentLanguageInfo() : nullptr;
    if (lbLanguage && language)
        lbLanguage->text = locale_audio::Localization::GetTextWithID("UI_LANGUAGE") + ": " + language->nativeName;
}

void SettingController::OnLanguage() {
    locale_audio::Localization* localization = locale_audio::Localization::Instance();
    if (!localization) return;
    const std::vector<locale_audio::LanguageInfo>& languages = localization->languageData.infos;
    auto current = std::find_if(languages.begin(), languages.end(), [&](const locale_audio::LanguageInfo& info) {
        return info.Name == localization->CurrentLanguage();
    });
    // The last language wraps to the first: with three, index 2 gives (2 + 1) % 3 = 0. A current
    // language missing from the list also leads to 0. So does an empty list, which keeps the
    // modulo from dividing by zero; the check below then stops before languages[0] is read.
    const size_t next = current == languages.end() ? 0 : (size_t(current - languages.begin()) + 1) % languages.size();
    if (languages.empty() || !localization->ChooseLanguage(languages[next].Name)) return;
    if (MenuInGame* menu = MenuInGame::Instance()) menu->ShowTexts();
    locale_audio::sound::Play("btnClick");
    OnCheckBtnStatus();
}

// The effects switch, as the sound manager names it.
void SettingController::OnSound() {
    soundsettings::SetMusicOn(!soundsettings::IsMusicOn());
    locale_audio::sound::Play("btnClick");
    OnCheckBtnStatus();
}

void SettingController::OnSfx() {
    soundsettings::SetBackgroundMusicOn(!soundsettings::IsBackgroundMusicOn());
    locale_audio::sound::Play("btnClick");
    OnCheckBtnStatus();
}

}  // namespace ui
