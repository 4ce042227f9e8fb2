/*
 * Flips the stored sound switches; each change ends in OnCheckBtnStatus, which reads both back, so
 * the markers show what is stored.
 */
#include "ui/SettingController.h"

#include "engine/scene/GameObject.h"
#include "locale_audio/SoundCues.h"
#include "ui/SoundSettings.h"

using namespace ui;

void SettingController::OnCheckBtnStatus() {
    if (objSFX) objSFX->SetActive(!soundsettings::IsMusicOn());
    if (objSound) objSound->SetActive(!soundsettings::IsBackgroundMusicOn());
}

// The effects switch, as the sound manager names it.
void SettingController::OnSound() {
    soundsettings::SetMusicOn(!soundsettings::IsMusicOn());
    sound::Play("btnClick");
    OnCheckBtnStatus();
}

// Turns the background music, whose marker is objSound, while OnSound turns the switch marked by
// objSFX.
void SettingController::OnSfx() {
    soundsettings::SetBackgroundMusicOn(!soundsettings::IsBackgroundMusicOn());
    sound::Play("btnClick");
    OnCheckBtnStatus();
}
