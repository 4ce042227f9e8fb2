#pragma once
// The cloud copy of the small local save: fetched after a social login and compared with the
// local record (a conflict waits for the player to choose a side), uploaded on pause and quit.
// The local record is saved on pause and on quit whether logged in or not.
//
// While a conflict waits for the player's choice, a pause saves locally but uploads nothing:
// the server copy is not overwritten before the player has chosen.
#include <functional>
#include <optional>
#include <string>

#include "foundation/SingletonPersistent.h"
#include "progress/SaveGameData.h"
#include "services/GameInfo.h"

namespace services {

struct FetchInfo {
    std::string playerId, facebookId, bundleId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("zkUid", self.playerId);
        visit("facebookId", self.facebookId);
        visit("bundleId", self.bundleId);
    }
};

struct SyncInfo {
    std::string playerId, facebookId, bundleId, data;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("zkUid", self.playerId);
        visit("facebookId", self.facebookId);
        visit("bundleId", self.bundleId);
        visit("data", self.data);
    }
};

struct FetchResponse {
    std::string data;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("data", self.data);
    }
};

class SyncDataManager : public foundation::SingletonPersistent<SyncDataManager> {
public:
    static constexpr const char* FETCH_API = "player/data/fetch";
    static constexpr const char* SYNC_API = "player/data/save";
    static constexpr const char* FBUID_KEY = "FBUID";

    void Configure(GameInfo info) { gameInfo = std::move(info); }
    void OnFacebookLogin();
    void OnChooseMyData();
    void OnChooseServerData();
    void ForceSynchronizeData(bool forceSync);

    progress::SaveGameData& LocalData() { return saveGameData; }
    const std::optional<progress::SyncGameData>& OnlineData() const { return onlineSaveData; }
    bool IsContactingServer() const { return isContactingServer; }

    bool IsConflictData = false;
    std::function<void()> DataConflictEvent;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Sequence FetchingData();
    engine::Sequence SynchronizingData(bool forceSync);
    void SaveAndUpload();

    GameInfo gameInfo;
    progress::SaveGameData saveGameData;
    std::optional<progress::SyncGameData> onlineSaveData;
    bool isContactingServer = false;
};

}  // namespace services
