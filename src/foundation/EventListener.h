#pragma once
// A component that hears one channel and passes each value to every callback of its Response.
// EventListener itself only says how to hear; the kinds below say when they listen.
#include <functional>
#include <memory>
#include <vector>

#include "foundation/EventChannel.h"
#include "foundation/EventReceiver.h"

namespace foundation {

template <class... Args>
using EventResponse = std::vector<std::function<void(const Args&...)>>;

template <class... Args>
class EventListener : public EventReceiver<Args...> {
public:
    using Channel = EventChannel<Args...>;

    explicit EventListener(std::shared_ptr<Channel> event = nullptr, EventResponse<Args...> response = {})
        : Event(std::move(event)), Response(std::move(response)) {}

    std::shared_ptr<Channel> Event;
    EventResponse<Args...> Response;

    void OnEventRaised(const Args&... value) override {
        // Index loop: a callback may add callbacks.
        for (size_t i = 0; i < Response.size(); ++i)
            if (Response[i]) Response[i](value...);
    }

protected:
    void StartListening() {
        if (Event) Event->RegisterListener(this);
    }
    void StopListening() {
        if (Event) Event->UnregisterListener(this);
    }
};

// Listens while enabled, so a disabled listener hears nothing.
template <class... Args>
class EnabledEventListener : public EventListener<Args...> {
public:
    using EventListener<Args...>::EventListener;

protected:
    void OnEnable() override { this->StartListening(); }
    void OnDisable() override { this->StopListening(); }
};

// Listens from its first frame until it is destroyed, enabled or not.
template <class... Args>
class LifetimeEventListener : public EventListener<Args...> {
public:
    using EventListener<Args...>::EventListener;

protected:
    void Start() override { this->StartListening(); }
    void OnDestroy() override { this->StopListening(); }
};

}  // namespace foundation
