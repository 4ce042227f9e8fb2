#pragma once
// The two stored sound switches the screens turn, read by the sound manager under the same keys.
namespace ui {

namespace soundsettings {

// Sound effects ("IsMusicOn"), on unless switched off.
bool IsMusicOn();
void SetMusicOn(bool on);
// Background music ("IsMusicBackgroundOn"), on unless switched off.
bool IsBackgroundMusicOn();
void SetBackgroundMusicOn(bool on);
// Both together: home's sound button, a note, silences all the game's sound.
bool IsAnySoundOn();
void SetAllSoundOn(bool on);

}  // namespace soundsettings

}  // namespace ui
