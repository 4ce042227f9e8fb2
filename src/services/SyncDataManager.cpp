/*
 * Keeps the local save and its server copy in step through two request sequences, one fetching and
 * one uploading. A login leads to a fetch, whose result is compared with the local record; a
 * difference that counts as a conflict raises a flag and an event, and the player's choice then
 * settles it. Both sequences share isContactingServer, so ordinary requests do not overlap.
 */
#include "services/SyncDataManager.h"

#include "foundation/Logger.h"
#include "foundation/OfflineData.h"
#include "services/BackendRequest.h"
#include "services/DeviceInfo.h"
#include "services/FBManager.h"

namespace Zentrik::SDK {
namespace {
using engine::net::Outcome;
bool Failed(const engine::net::Response& r) { return r.outcome == Outcome::NetworkError || r.outcome == Outcome::HttpError; }
std::string UserId() { return FBManager::Instance() ? FBManager::Instance()->GetUserID() : ""; }
}  // namespace

void SyncDataManager::Awake() {
    SingletonPersistent::Awake();
    IsConflictData = false;
    saveGameData.LoadLocal();
}

void SyncDataManager::OnFacebookLogin() {
    // With the key stored, an earlier login already asked for the player id, so the fetch can
    // start directly. Otherwise the fetch waits for the id request's callback, because
    // FetchingData sends that id.
    if (OfflineData::ContainsKey(FBUID_KEY)) {
        StartSequence(FetchingData());
        return;
    }
    OfflineData::SetString(FBUID_KEY, UserId());
    StartSequence(DeviceInfo::Instance()->RequestingZKUID(
        gameInfo, [this](const std::string&) { StartSequence(FetchingData()); }, UserId()));
}

engine::Sequence SyncDataManager::FetchingData() {
    // Every branch below must run on to the reset at the end: returning early with the flag set
    // would block later fetches and unforced uploads.
    if (isContactingServer) co_return;
    isContactingServer = true;
    auto request = BackendRequest::PostRecord(gameInfo, FETCH_API, FetchInfo{DeviceInfo::Instance()->ZKUID(), UserId(), gameInfo.bundleId});
    co_await request;
    const engine::net::Response& answer = request->Result();
    if (Failed(answer)) {
        Logger::Error("FetchData Error: " + answer.error, "[SyncData]");
    } else if (answer.status == 200) {
        auto response = ParseRecord<FetchResponse>(answer.body);
        // The save is JSON text inside JSON: the body's data field is a string that is parsed a
        // second time. An empty string or "{}" means there is nothing to compare, so no conflict
        // is raised.
        if (!response.record || response.record->data.empty() || response.record->data == "{}") {
            Logger::Warning("Data empty on server");
        } else if (auto online = ParseRecord<SyncGameData>(response.record->data); online.record) {
            onlineSaveData = *online.record;
            if (saveGameData.IsConflictWith(*onlineSaveData)) {
                // Set before the event, so a handler already sees the conflict and SaveAndUpload
                // already holds back its upload.
                IsConflictData = true;
                if (DataConflictEvent) DataConflictEvent();
            }
        } else {
            Logger::Error("FetchData Error: " + online.problem, "[SyncData]");
        }
    } else {
        Logger::Error("FetchData Error:   - with response code: " + std::to_string(answer.status), "[SyncData]");
    }
    isContactingServer = false;
}

void SyncDataManager::ForceSynchronizeData(bool forceSync) {
    FBManager* social = FBManager::Instance();
    if (!social || !social->HasAccessToken()) return;
    StartSequence(SynchronizingData(forceSync));
}

engine::Sequence SyncDataManager::SynchronizingData(bool forceSync) {
    // A forced upload goes ahead even while another request runs, so the player's choice is not
    // dropped.
    if (isContactingServer && !forceSync) co_return;
    isContactingServer = true;
    SyncInfo info{DeviceInfo::Instance()->ZKUID(), UserId(), gameInfo.bundleId, saveGameData.GetJSON()};
    auto request = BackendRequest::PostRecord(gameInfo, SYNC_API, info);
    co_await request;
    const engine::net::Response& answer = request->Result();
    if (Failed(answer))
        Logger::Error("SynchronizingData Error: " + answer.error, "[SyncData]");
    else if (answer.status != 200)
        Logger::Error("SynchronizingData Error:   - with response code: " + std::to_string(answer.status), "[SyncData]");
    isContactingServer = false;
}

void SyncDataManager::OnChooseMyData() {
    IsConflictData = false;
    ForceSynchronizeData(true);
}

// Takes over the fetched copy if there is one, then drops it. The local record is saved either
// way, and no upload follows.
void SyncDataManager::OnChooseServerData() {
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

}  // namespace Zentrik::SDK
