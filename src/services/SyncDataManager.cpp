/*
 * Fetches the server's save, compares it with the local one and uploads the local one, in
 * coroutines that wait for a backend request. OnFacebookLogin leads to FetchingData, which keeps
 * the server's record in onlineSaveData and flags a conflict; OnChooseMyData or OnChooseServerData
 * then settles it. Both coroutines set isContactingServer while their request runs.
 */
#include "services/SyncDataManager.h"

#include "foundation/Logger.h"
#include "foundation/OfflineData.h"
#include "services/BackendRequest.h"
#include "services/DeviceInfo.h"
#include "services/SocialAccount.h"

namespace services {

namespace {
using engine::net::Outcome;
bool Failed(const engine::net::Response& r) {
    return r.outcome == Outcome::NetworkError || r.outcome == Outcome::HttpError;
}
std::string UserId() { return SocialAccount::Instance() ? SocialAccount::Instance()->GetUserID() : ""; }
}  // namespace

void SyncDataManager::Awake() {
    SingletonPersistent::Awake();
    IsConflictData = false;
    saveGameData.LoadLocal();
}

void SyncDataManager::OnFacebookLogin() {
    if (foundation::OfflineData::ContainsKey(FBUID_KEY)) {
        StartSequence(FetchingData());
        return;
    }
    foundation::OfflineData::SetString(FBUID_KEY, UserId());
    // The fetch waits for this callback because its request carries the player id.
    StartSequence(DeviceInfo::Instance()->RequestingPlayerId(
        gameInfo, [this](const std::string&) { StartSequence(FetchingData()); }, UserId()));
}

engine::Sequence SyncDataManager::FetchingData() {
    // A fetch asked for while another request runs is dropped, not postponed.
    if (isContactingServer) co_return;
    isContactingServer = true;
    auto request = BackendRequest::PostRecord(
        gameInfo, FETCH_API, FetchInfo{DeviceInfo::Instance()->PlayerId(), UserId(), gameInfo.bundleId});
    co_await request;
    const engine::net::Response& answer = request->Result();
    if (Failed(answer)) {
        foundation::Logger::Error("FetchData Error: " + answer.error, "[SyncData]");
    } else if (answer.status == 200) {
        // The save travels as JSON text inside a JSON field, so the body is parsed first and its
        // data string a second time below.
        auto response = foundation::ParseRecord<FetchResponse>(answer.body);
        // A body without a readable record, an empty save and "{}" all count as no server save: no
        // conflict is raised.
        if (!response.record || response.record->data.empty() || response.record->data == "{}") {
            foundation::Logger::Warning("Data empty on server");
        } else if (auto online = foundation::ParseRecord<progress::SyncGameData>(response.record->data);
                   online.record) {
            // Stored before the event is raised, so a handler can already read OnlineData to show
            // both sides.
            onlineSaveData = *online.record;
            if (saveGameData.IsConflictWith(*onlineSaveData)) {
                IsConflictData = true;
                if (DataConflictEvent) DataConflictEvent();
            }
        } else {
            foundation::Logger::Error("FetchData Error: " + online.problem, "[SyncData]");
        }
    } else {
        foundation::Logger::Error("FetchData Error:   - with response code: " + std::to_string(answer.status),
                                  "[SyncData]");
    }
    isContactingServer = false;
}

void SyncDataManager::ForceSynchronizeData(bool forceSync) {
    SocialAccount* social = SocialAccount::Instance();
    // Without a valid token nothing is uploaded; callers save locally on their own.
    if (!social || !social->HasAccessToken()) return;
    StartSequence(SynchronizingData(forceSync));
}

engine::Sequence SyncDataManager::SynchronizingData(bool forceSync) {
    // A forced upload goes ahead even while another request runs; the unforced one from pause and
    // quit gives way.
    if (isContactingServer && !forceSync) co_return;
    isContactingServer = true;
    SyncInfo info{DeviceInfo::Instance()->PlayerId(), UserId(), gameInfo.bundleId, saveGameData.GetJSON()};
    auto request = BackendRequest::PostRecord(gameInfo, SYNC_API, info);
    co_await request;
    const engine::net::Response& answer = request->Result();
    if (Failed(answer))
        foundation::Logger::Error("SynchronizingData Error: " + answer.error, "[SyncData]");
    else if (answer.status != 200)
        foundation::Logger::Error("SynchronizingData Error:   - with response code: " + std::to_string(answer.status),
                                  "[SyncData]");
    isContactingServer = false;
}

void SyncDataManager::OnChooseMyData() {
    IsConflictData = false;
    // Uploads the local record, which replaces the side the player turned down.
    ForceSynchronizeData(true);
}

void SyncDataManager::OnChooseServerData() {
    // Has to come before the reset, which discards the record. The local save is written even when
    // no server record is held, and nothing is uploaded.
    if (onlineSaveData) saveGameData.SyncWithData(*onlineSaveData);
    onlineSaveData.reset();
    IsConflictData = false;
    saveGameData.SaveLocal();
}

void SyncDataManager::SaveAndUpload() {
    saveGameData.SaveLocal();
    if (!IsConflictData) ForceSynchronizeData(false);
}

void SyncDataManager::OnApplicationPause(bool paused) {
    if (paused) SaveAndUpload();
}

void SyncDataManager::OnApplicationQuit() { SaveAndUpload(); }

}  // namespace services
