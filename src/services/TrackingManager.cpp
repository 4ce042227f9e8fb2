#include "services/TrackingManager.h"

#include <uuid/uuid.h>

#include <chrono>

#include "foundation/OfflineData.h"
#include "play/PlayEvents.h"

namespace Zentrik::SDK {
namespace {
int64_t NowInMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

void TrackingManager::Awake() {
    SingletonPersistentAutoCreate::Awake();
    if (Instance() != this) return;
    if (cfgId.empty()) cfgId = OfflineData::GetString("CFGID", DEFAULT_CFG_ID);
    GenerateUID();
    play::Listen<play::AcceptedOutcome>(*gameObject(), play::Events().outcomeAccepted, [this](const play::AcceptedOutcome& o) {
        SendEvent((o.isPass ? "completed_level_" : "failed_level_") + std::to_string(o.level));
    });
}

void TrackingManager::GenerateUID() {
    uuid_t uuid;
    uuid_generate_random(uuid);
    char text[37];
    uuid_unparse_lower(uuid, text);
    id = text;
}

void TrackingManager::SendEvent(const std::string& eventName, const std::string& eventValue) {
    queue.push_back({eventName, eventValue, NowInMs(), cfgId, appVersion, id});
    if (queue.size() > MAX_QUEUE) queue.pop_front();
}

std::vector<std::string> TrackingManager::QueuedEventNames() const {
    std::vector<std::string> names;
    names.reserve(queue.size());
    for (const TrackingEvent& event : queue) names.push_back(event.eventName);
    return names;
}

}  // namespace Zentrik::SDK
