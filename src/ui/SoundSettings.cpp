/*
 * Passes each call straight to the offline store and keeps no copy, so a read sees the last value
 * set.
 */
#include "ui/SoundSettings.h"

#include "foundation/OfflineData.h"

namespace ui::soundsettings {
namespace {
// Changing a key would lose the player's choice and read as on.
constexpr const char* kMusic = "IsMusicOn";
constexpr const char* kBackground = "IsMusicBackgroundOn";
}  // namespace

bool IsMusicOn() { return Zentrik::OfflineData::GetBool(kMusic, true); }
void SetMusicOn(bool on) { Zentrik::OfflineData::SetBool(kMusic, on); }
bool IsBackgroundMusicOn() { return Zentrik::OfflineData::GetBool(kBackground, true); }
void SetBackgroundMusicOn(bool on) { Zentrik::OfflineData::SetBool(kBackground, on); }

}  // namespace ui::soundsettings
