#include "ui/SoundSettings.h"

#include "foundation/OfflineData.h"
#include "locale_audio/SoundManager.h"

namespace ui {

namespace soundsettings {
namespace {
// Changing a key would lose the player's choice and read as on.
constexpr const char* kMusic = "IsMusicOn";
constexpr const char* kBackground = "IsMusicBackgroundOn";
}  // namespace

// Through the sound manager when there is one, so what already sounds stops with the switch.
bool IsMusicOn() { return foundation::OfflineData::GetBool(kMusic, true); }
void SetMusicOn(bool on) {
    if (locale_audio::SoundManager* sounds = locale_audio::SoundManager::Instance())
        sounds->SetIsMusicOn(on);
    else
        foundation::OfflineData::SetBool(kMusic, on);
}
bool IsBackgroundMusicOn() { return foundation::OfflineData::GetBool(kBackground, true); }
void SetBackgroundMusicOn(bool on) {
    if (locale_audio::SoundManager* sounds = locale_audio::SoundManager::Instance())
        sounds->SetIsBackgroudMusicOn(on);
    else
        foundation::OfflineData::SetBool(kBackground, on);
}
bool IsAnySoundOn() { return IsMusicOn() || IsBackgroundMusicOn(); }
void SetAllSoundOn(bool on) {
    SetMusicOn(on);
    SetBackgroundMusicOn(on);
}

}  // namespace soundsettings

}  // namespace ui
