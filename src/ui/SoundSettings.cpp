#include "ui/SoundSettings.h"

#include "foundation/OfflineData.h"
#include "locale_audio/SoundManager.h"

namespace ui::soundsettings {
namespace {
constexpr const char* kMusic = "IsMusicOn";
constexpr const char* kBackground = "IsMusicBackgroundOn";
}  // namespace

// Through the sound manager when there is one, so what already sounds stops with the switch.
bool IsMusicOn() { return Zentrik::OfflineData::GetBool(kMusic, true); }
void SetMusicOn(bool on) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SetIsMusicOn(on);
    else Zentrik::OfflineData::SetBool(kMusic, on);
}
bool IsBackgroundMusicOn() { return Zentrik::OfflineData::GetBool(kBackground, true); }
void SetBackgroundMusicOn(bool on) {
    if (SoundManager* sounds = SoundManager::Instance()) sounds->SetIsBackgroudMusicOn(on);
    else Zentrik::OfflineData::SetBool(kBackground, on);
}
bool IsAnySoundOn() { return IsMusicOn() || IsBackgroundMusicOn(); }
void SetAllSoundOn(bool on) {
    SetMusicOn(on);
    SetBackgroundMusicOn(on);
}

}  // namespace ui::soundsettings
