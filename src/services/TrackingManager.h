#pragma once
// The game's one analytics entry point. Every event is stamped and queued in memory, oldest
// first; the queue keeps at most MAX_QUEUE events, dropping the oldest. Sending the queue to
// the backend is not part of this class yet: events stay queued. It hears the end of every level.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "foundation/SingletonPersistentAutoCreate.h"

namespace Zentrik::SDK {

// One queued event; field order is the key order of its stored and sent form.
struct TrackingEvent {
    std::string eventName;
    std::string eventValue;  // empty when the event has no value
    int64_t timeInMs = 0;    // ms since 1970 UTC when queued
    std::string cfgId;       // configuration id when queued
    std::string appVersion;  // build version "-" build number
    std::string id;          // visit id when queued
};

class TrackingManager : public Utilities::SingletonPersistentAutoCreate<TrackingManager> {
public:
    static constexpr int MAX_QUEUE = 3000;
    static constexpr const char* DEFAULT_CFG_ID = "localConfig";  // until a configuration names one

    void SendEvent(const std::string& eventName, const std::string& eventValue = "");

    const std::deque<TrackingEvent>& GetQueue() const { return queue; }
    // The queued events' names, oldest first.
    std::vector<std::string> QueuedEventNames() const;

    std::string cfgId;       // stamped on every event; the stored "CFGID" at creation
    std::string appVersion;  // stamped on every event; empty until the game's build info is given

protected:
    void Awake() override;

private:
    // A new visit id: a random GUID, 36 lower-case characters.
    void GenerateUID();

    std::deque<TrackingEvent> queue;
    std::string id;
};

}  // namespace Zentrik::SDK
