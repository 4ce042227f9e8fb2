#pragma once
// What a channel calls when it is raised: a component that takes the channel's values. The
// channel knows only this, so the listener kinds can be built on the channel without it
// knowing them.
#include "engine/scene/Component.h"

namespace foundation {

template <class... Args>
class EventReceiver : public engine::Component {
public:
    virtual void OnEventRaised(const Args&... value) = 0;
};

}  // namespace foundation
