#pragma once
// The local save record, kept under "SAVE_GAME_DATA" and compared with the cloud copy.
// Only LoadLocal and SaveLocal touch the store.
#include <string>

#include "progress/SyncGameData.h"

namespace progress {

class SaveGameData {
public:
    int Currency() const { return gameData.Currency; }
    bool IsAdsTurnOff() const { return gameData.IsAdsTurnOff; }

    // The stored record, or a fresh one when none is stored. A stored text that cannot be read
    // as it stands is kept aside (KeepAside.h) before the next SaveLocal replaces it.
    void LoadLocal();
    void SaveLocal() const;
    std::string GetJSON() const;
    // Saturates at the int range.
    void AddCurrency(int additional);
    void TurnOffAds() { gameData.IsAdsTurnOff = true; }
    bool IsConflictWith(const SyncGameData& newData) const;
    void SyncWithData(const SyncGameData& newData) { gameData = newData; }

private:
    SyncGameData gameData;
};

}  // namespace progress
