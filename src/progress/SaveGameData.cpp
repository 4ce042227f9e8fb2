/*
 * Holds the save record in memory and moves it to and from the key-value store as JSON text.
 * Changes such as AddCurrency reach the store only when SaveLocal runs.
 */
#include "progress/SaveGameData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "foundation/OfflineData.h"
#include "foundation/RecordJson.h"
#include "progress/KeepAside.h"
#include "progress/SaveString.h"

namespace progress {

using foundation::OfflineData;

void SaveGameData::LoadLocal() {
    // The reset comes first so that a missing key or unreadable text leaves defaults, not values
    // from an earlier load.
    gameData = SyncGameData{};
    if (!OfflineData::ContainsKey(SaveString::SAVE_GAME_DATA)) return;
    const std::string text = OfflineData::GetString(SaveString::SAVE_GAME_DATA, "");
    foundation::ParsedRecord<SyncGameData> parsed = foundation::ParseRecord<SyncGameData>(text);
    if (!parsed.problem.empty()) KeepAside(SaveString::SAVE_GAME_DATA, text, parsed.problem);
    if (parsed.record) gameData = *parsed.record;
}

void SaveGameData::SaveLocal() const { OfflineData::SetString(SaveString::SAVE_GAME_DATA, GetJSON()); }

std::string SaveGameData::GetJSON() const { return foundation::RecordToJson(gameData); }

void SaveGameData::AddCurrency(int additional) {
    // Added in 64 bits because int overflow is undefined: 2147483647 + 1 gives 2147483648, which
    // is clamped back to 2147483647.
    const int64_t sum = int64_t{gameData.Currency} + additional;
    gameData.Currency =
        static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool SaveGameData::IsConflictWith(const SyncGameData& newData) const {
    return gameData.Currency != newData.Currency || gameData.IsAdsTurnOff != newData.IsAdsTurnOff;
}

}  // namespace progress
