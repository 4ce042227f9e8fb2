/*
 * Stamps game events, queues them and posts them to the backend in batches. SendEvent appends to
 * the queue and calls StartCheckSendEvents, which starts the sending loop at once or leaves that
 * to Countdown; the loop hands batch after batch to SendingEvent. isSendingEvent keeps it to one
 * loop at a time, inFlight mirrors the batch that is out, and queueDirty tells Update there is
 * something to save. GetQueue merges the stored events in on its first call, so it has to run
 * before the queue is changed or saved.
 */
#include "services/TrackingManager.h"

#include <uuid/uuid.h>

#include <charconv>
#include <cmath>

#include "foundation/Logger.h"
#include "foundation/OfflineData.h"
#include "play/PlayEvents.h"
#include "services/BackendRequest.h"
#include "services/DeviceInfo.h"
#include "services/NativeBridge.h"
#include "services/RecordFiles.h"
#include "services/SocialLogin.h"

namespace services {

namespace {
// Wall-clock time for the event stamps. The time away is measured with the now member instead,
// which a change of the system clock does not disturb.
int64_t NowInMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

void TrackingManager::Awake() {
    SingletonPersistentAutoCreate::Awake();
    // A duplicate instance must not listen as well, or the end of a level would be recorded twice.
    if (Instance() != this) return;
    if (cfgId.empty()) cfgId = foundation::OfflineData::GetString("CFGID", DEFAULT_CFG_ID);
    GenerateUID();
    play::Listen<play::AcceptedOutcome>(
        *gameObject(), play::Events().outcomeAccepted, [this](const play::AcceptedOutcome& o) {
            // A passed level 12 becomes "completed_level_12", a failed one "failed_level_12".
            SendEvent((o.isPass ? "completed_level_" : "failed_level_") + std::to_string(o.level));
        });
}

void TrackingManager::Initialize(const GameInfo& info) {
    gameInfo = info;
    // Version 1.2 with build number 34 gives "1.2-34". Events sent before Initialize carry an
    // empty version.
    appVersion = info.buildVersion + "-" + info.buildNumber;
}

void TrackingManager::GenerateUID() {
    const auto away = now() - startPauseTime;
    // Back after exactly 60 seconds the visit id stays; any longer and a new one is made. An empty
    // id skips the time check, so the first call from Awake makes one whatever startPauseTime
    // holds.
    if (!id.empty() && away <= std::chrono::seconds(MAX_SESSION_INTERRUPTED_TIME)) return;
    uuid_t uuid;
    uuid_generate_random(uuid);
    char text[37];
    uuid_unparse_lower(uuid, text);
    id = text;
    startPauseTime = now();
}

const std::deque<TrackingEvent>& TrackingManager::GetQueue() {
    if (queueRead) return queue;
    // Set before the read, so the file is tried only once even if loading fails.
    queueRead = true;
    if (!RecordFiles::IsSaveFileExist(TRACKING_SAVE)) return queue;
    std::string problem;
    if (auto stored = RecordFiles::LoadFile<std::vector<TrackingEvent>>(TRACKING_SAVE, problem)) {
        // Events queued before the file was read stay behind the stored ones.
        std::deque<TrackingEvent> early = std::move(queue);
        queue.assign(stored->begin(), stored->end());
        for (TrackingEvent& e : early) queue.push_back(std::move(e));
        while (queue.size() > size_t(MAX_QUEUE)) queue.pop_front();
    } else {
        foundation::Logger::Error(problem);
    }
    return queue;
}

std::vector<std::string> TrackingManager::QueuedEventNames() {
    std::vector<std::string> names;
    for (const TrackingEvent& event : GetQueue()) names.push_back(event.eventName);
    return names;
}

void TrackingManager::Update() {
    const double now = scene().time.unscaledTime;
    // lastSave starts at -1, so new events can be saved even at time 0: 0 - (-1) is not below the
    // interval of 1.
    if (!queueDirty || now - lastSave < SAVE_INTERVAL) return;
    SaveTrackingEvents();
}

void TrackingManager::SaveTrackingEvents() {
    if (!RecordFiles::Folder()) return;  // a scene without a data folder keeps its queue in memory
    // Saving before the stored events were read would overwrite them.
    GetQueue();
    queueDirty = false;
    lastSave = scene().time.unscaledTime;
    // Nothing waits and nothing is out, so the file goes; left in place, it would bring sent
    // events back at the next start.
    if (queue.empty() && inFlight.empty()) {
        RecordFiles::DeleteSaveFile(TRACKING_SAVE);
        return;
    }
    // The batch in flight was taken from the front of the queue, so it is written ahead of the
    // rest.
    std::vector<TrackingEvent> all(inFlight.begin(), inFlight.end());
    all.insert(all.end(), queue.begin(), queue.end());
    if (!RecordFiles::SaveFile(all, TRACKING_SAVE))
        foundation::Logger::Error("[TrackingEvents]: cannot write " + std::string(TRACKING_SAVE));
}

void TrackingManager::SendFBEvent(const std::string& eventName, const std::string& eventValue) {
    SocialLogin& social = SocialLogin::Main();
    // This skips the social log only; SendEvent still queues the event for the backend.
    if (!social.IsInitialized()) {
        foundation::Logger::Important("FB NOT READY", "[TrackingManager]");
        return;
    }
    std::optional<double> value;
    double number = 0;
    const char* end = eventValue.data() + eventValue.size();
    if (!eventValue.empty()) {
        auto [ptr, ec] = std::from_chars(eventValue.data(), end, number);
        // The whole text must be a finite number: "12.5" gives 12.5, while "12abc" stops early and
        // "inf" is not finite, so both are logged without a value.
        if (ec == std::errc() && ptr == end && std::isfinite(number)) value = number;
    }
    social.LogAppEvent(eventName, value);
}

void TrackingManager::SendEvent(const std::string& eventName, const std::string& eventValue) {
    SendFBEvent(eventName, eventValue);
    GetQueue();
    queue.push_back({eventName, eventValue, NowInMs(), cfgId, appVersion, id});
    if (queue.size() > size_t(MAX_QUEUE)) queue.pop_front();
    history.push_back(eventName);
    // The history has the same limit as the queue, so in a long run it holds the latest 3000
    // names.
    if (history.size() > size_t(MAX_QUEUE)) history.erase(history.begin());
    queueDirty = true;
    StartCheckSendEvents(false);
}

void TrackingManager::SetPlayerId(const std::string& uid) {
    playerId = uid;
    // Events queued before the id was known are still waiting, because StartSendingEvents returns
    // at once without one.
    StartCheckSendEvents(true);
}

void TrackingManager::StartCheckSendEvents(bool forceSendAll) {
    GetQueue();
    // Five waiting events start the loop now; one to four start a single countdown, which later
    // events do not restart.
    if (queue.size() >= size_t(MAX_EVENTS) || forceSendAll) {
        // The running loop goes on until the queue is empty, so it takes new events along.
        if (isSendingEvent) return;
        if (countdown) StopSequence(countdown);
        countdown = {};
        StartSequence(StartSendingEvents());
    } else if (!countdown && !queue.empty()) {
        countdown = StartSequence(Countdown());
    }
}

engine::Sequence TrackingManager::Countdown() {
    co_await engine::WaitSecondsRealtime(WAITING_TIME);
    // Cleared first, or StartCheckSendEvents would stop the very sequence that is calling it.
    countdown = {};
    StartCheckSendEvents(true);
}

engine::Sequence TrackingManager::StartSendingEvents() {
    if (playerId.empty()) co_return;
    isSendingEvent = true;
    const bool connected = isConnected && isConnected();
    if (!connected) foundation::Logger::Error("Cannot send event when you're offline");
    // Twelve events go out as 5, 5 and 2, with a second's pause after the first two batches. A
    // failed batch is back in the queue, so the loop tries it again after the pause.
    while (connected && !queue.empty()) {
        std::vector<TrackingEvent> batch;
        while (batch.size() < size_t(MAX_EVENTS) && !queue.empty()) {
            batch.push_back(std::move(queue.front()));
            queue.pop_front();
        }
        co_await SendingEvent(std::move(batch));
        if (!queue.empty()) co_await engine::WaitSecondsRealtime(1.0);
    }
    isSendingEvent = false;
}

engine::Sequence TrackingManager::SendingEvent(std::vector<TrackingEvent> batch) {
    // These events have already left the queue, so saves find them only here. If the queue is not
    // dirty, the last save or load already covered them.
    inFlight = batch;
    if (queueDirty) SaveTrackingEvents();  // a kill while the batch is out must not lose it
    auto request = engine::net::HttpClient::Main().Send(
        BackendRequest::GetRequest(BackendRequest::Endpoint(gameInfo, gameInfo.trackingEventAPI), "POST",
                                   &gameInfo.backendToken, GenerateTrackingData(batch), BackendRequest::TIMEOUT));
    co_await request;
    // Cleared before the save below, which would otherwise keep a delivered batch in the file or
    // write a failed one twice.
    inFlight.clear();
    const engine::net::Response& answer = request->Result();
    using engine::net::Outcome;
    if (answer.outcome == Outcome::NetworkError || answer.outcome == Outcome::HttpError) {
        foundation::Logger::Error(std::to_string(answer.status) + " - Send event Error: " + answer.error);
        // Putting a batch back can pass the limit by several events: 2998 and 5 make 3003, so the
        // three at the front are dropped.
        for (TrackingEvent& e : batch) queue.push_back(std::move(e));
        while (queue.size() > size_t(MAX_QUEUE)) queue.pop_front();
    }
    SaveTrackingEvents();
}

std::string TrackingManager::GenerateTrackingData(const std::vector<TrackingEvent>& batch) const {
    const DeviceInfo& device = *DeviceInfo::Instance();
    TrackingMessage message;
    message.bundleId = gameInfo.bundleId;
    message.platform = device.Platform();
    message.country = device.Country();
    message.device = device.DeviceModel();
    message.playerId = playerId;  // the id the device was issued, as given to SetPlayerId
    message.osVersion = device.OsVersion();
    message.sdkVersion = NativeBridge::GetVersion();
    // Each event carries its own visit id, configuration and version, since a batch can span a
    // change of them.
    message.subMessages = batch;
    return foundation::RecordToJson(message);
}

void TrackingManager::OnApplicationPause(bool paused) {
    if (paused) {
        // Marks the start of the absence that GenerateUID measures on return.
        startPauseTime = now();
        SaveTrackingEvents();
    } else {
        GenerateUID();
    }
}

// Quitting only saves; what still waits is read back by GetQueue in the next run.
void TrackingManager::OnApplicationQuit() { SaveTrackingEvents(); }

}  // namespace services
