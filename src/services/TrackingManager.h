#pragma once
// The game's one analytics entry point. Every event is stamped and queued, oldest first (at
// most MAX_QUEUE, the oldest dropped). The queue goes to the backend in batches of MAX_EVENTS,
// as soon as a batch is full or WAITING_TIME after the first waiting event, once the backend
// has issued the player id and while connected. A failed batch goes behind newer events.
//
// The queue file "tracking.bin" is rewritten when a batch ends, on pause and quit, and at most
// SAVE_INTERVAL after new events (a full queue takes milliseconds to write: not every frame);
// a batch in flight stays in it until the backend took it. So a restart or a kill sends again
// nothing that was sent, and loses at most the events of the last SAVE_INTERVAL. It hears the
// end of every level.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "foundation/SingletonPersistentAutoCreate.h"
#include "services/GameInfo.h"

// One queued event; field order is the key order of its stored and sent form.
namespace services {

struct TrackingEvent {
    std::string eventName;
    std::string eventValue;  // empty when the event has no value
    int64_t timeInMs = 0;    // ms since 1970 UTC when queued
    std::string cfgId;       // configuration id when queued
    std::string appVersion;  // build version "-" build number
    std::string id;          // visit id when queued

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("eventName", self.eventName);
        visit("eventValue", self.eventValue);
        visit("timeInMs", self.timeInMs);
        visit("cfgId", self.cfgId);
        visit("appVersion", self.appVersion);
        visit("id", self.id);
    }
};

// A batch as sent; only the device fields and the events are filled.
struct TrackingMessage {
    std::string id, cfgId, bundleId, platform;
    int64_t timeInMs = 0;
    std::string country, device, playerId, osVersion, appVersion, sdkVersion, eventName, value;
    std::vector<TrackingEvent> subMessages;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("id", self.id);
        visit("cfgId", self.cfgId);
        visit("bundleId", self.bundleId);
        visit("platform", self.platform);
        visit("timeInMs", self.timeInMs);
        visit("country", self.country);
        visit("device", self.device);
        visit("zkUid", self.playerId);
        visit("osVersion", self.osVersion);
        visit("appVersion", self.appVersion);
        visit("zkSdkVersion", self.sdkVersion);
        visit("eventName", self.eventName);
        visit("value", self.value);
        visit("subMessages", self.subMessages);
    }
};

class TrackingManager : public foundation::SingletonPersistentAutoCreate<TrackingManager> {
public:
    static constexpr int MAX_SESSION_INTERRUPTED_TIME = 60;  // seconds away before a new visit id
    static constexpr int MAX_QUEUE = 3000;
    static constexpr int MAX_EVENTS = 5;
    static constexpr double WAITING_TIME = 10.0;
    static constexpr const char* TRACKING_SAVE = "tracking.bin";
    static constexpr double SAVE_INTERVAL = 1.0;                  // seconds
    static constexpr const char* DEFAULT_CFG_ID = "localConfig";  // until a configuration names one

    void Initialize(const GameInfo& gameInfo);
    void SendEvent(const std::string& eventName, const std::string& eventValue = "");
    // Stores the player id and sends what waits.
    void SetPlayerId(const std::string& uid);
    // Where the connection state is read when a send loop starts; none reads as offline.
    void SetConnectivity(std::function<bool()> connected) { isConnected = std::move(connected); }

    const std::deque<TrackingEvent>& GetQueue();
    // The queued events' names, oldest first.
    std::vector<std::string> QueuedEventNames();
    // Every event name sent in this run, oldest first, whether still queued or not.
    const std::vector<std::string>& SentEventNames() const { return history; }
    const std::string& VisitId() const { return id; }
    bool IsSending() const { return isSendingEvent; }
    void SaveTrackingEvents();

    using Clock = std::chrono::steady_clock;
    // Where the time away from the game is read; the steady clock unless replaced (tests).
    void SetClock(std::function<Clock::time_point()> clock) { now = std::move(clock); }

    std::string cfgId;  // stamped on every event; the stored "CFGID" at creation

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void GenerateUID();
    // The social layer's app-event log, with the value as a number to sum when it reads as one.
    void SendFBEvent(const std::string& eventName, const std::string& eventValue);
    void StartCheckSendEvents(bool forceSendAll);
    engine::Sequence Countdown();
    engine::Sequence StartSendingEvents();
    engine::Sequence SendingEvent(std::vector<TrackingEvent> batch);
    std::string GenerateTrackingData(const std::vector<TrackingEvent>& batch) const;

    GameInfo gameInfo;
    std::string appVersion;
    std::deque<TrackingEvent> queue;
    bool queueRead = false;
    bool queueDirty = false;
    double lastSave = -SAVE_INTERVAL;
    std::vector<TrackingEvent> inFlight;  // the batch being sent; kept in the queue file
    std::vector<std::string> history;
    std::function<bool()> isConnected;
    bool isSendingEvent = false;
    std::string playerId;
    std::string id;
    Clock::time_point startPauseTime{};
    std::function<Clock::time_point()> now = [] { return Clock::now(); };
    engine::SequenceHandle countdown;
};

}  // namespace services
