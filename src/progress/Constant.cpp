/*
 * Reads and writes one flag straight through OfflineData, keeping no copy here.
 */
#include "progress/Constant.h"

#include "foundation/OfflineData.h"

bool Constant::IS_DESTRUCTIVE() { return Zentrik::OfflineData::GetBool(SAVE_GAMEMODE, false); }

void Constant::SetIS_DESTRUCTIVE(bool value) { Zentrik::OfflineData::SetBool(SAVE_GAMEMODE, value); }
