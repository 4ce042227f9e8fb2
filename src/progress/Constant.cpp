/*
 * Keeps no copy of the game mode: each call reads or writes OfflineData, with false as default.
 */
#include "progress/Constant.h"

#include "foundation/OfflineData.h"

namespace progress {

bool Constant::IS_DESTRUCTIVE() { return foundation::OfflineData::GetBool(SAVE_GAMEMODE, false); }

void Constant::SetIS_DESTRUCTIVE(bool value) { foundation::OfflineData::SetBool(SAVE_GAMEMODE, value); }

}  // namespace progress
