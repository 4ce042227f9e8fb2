#pragma once
// A shared signal carrying values of Args: a plain object (held by shared_ptr) that outlives
// scenes and keeps the listeners registered right now, in registration order, no duplicates.
#include <algorithm>
#include <vector>

#include "engine/scene/Object.h"
#include "foundation/EventReceiver.h"

namespace foundation {

template <class... Args>
class EventChannel {
public:
    using Listener = EventReceiver<Args...>;

    // The most recently registered listener hears first. Each listener hears at most once per
    // raise, and only while it is still registered, so a listener may unregister itself or
    // others while being called; one registered during the raise hears from the next one.
    void Raise(const Args&... value) {
        const std::vector<engine::Ref<Listener>> listeners = eventListeners;
        for (size_t i = listeners.size(); i-- > 0;) {
            // Destroyed without unregistering (its channel was swapped): skipped.
            Listener* listener = listeners[i].Get();
            if (listener && IsRegistered(listener)) listener->OnEventRaised(value...);
        }
    }

    void RegisterListener(Listener* listener) {
        if (!listener || IsRegistered(listener)) return;
        eventListeners.emplace_back(listener);
    }

    void UnregisterListener(Listener* listener) {
        auto it = std::find(eventListeners.begin(), eventListeners.end(), listener);
        if (it != eventListeners.end()) eventListeners.erase(it);
    }

    bool IsRegistered(const Listener* listener) const {
        return std::find(eventListeners.begin(), eventListeners.end(), listener) != eventListeners.end();
    }
    size_t ListenerCount() const { return eventListeners.size(); }

private:
    std::vector<engine::Ref<Listener>> eventListeners;
};

}  // namespace foundation
