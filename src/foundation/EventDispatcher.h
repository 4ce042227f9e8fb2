#pragma once
// A component that raises one channel, for UI controls and animation events to call.
#include <memory>

#include "engine/scene/Component.h"
#include "foundation/EventChannel.h"

namespace foundation {

template <class... Args>
class EventDispatcher : public engine::Component {
public:
    explicit EventDispatcher(std::shared_ptr<EventChannel<Args...>> raiseEvent = nullptr)
        : RaiseEvent(std::move(raiseEvent)) {}

    std::shared_ptr<EventChannel<Args...>> RaiseEvent;

    // Does nothing when no channel is set.
    void OnTriggerEvent(const Args&... value) {
        if (RaiseEvent) RaiseEvent->Raise(value...);
    }
};

}  // namespace foundation
