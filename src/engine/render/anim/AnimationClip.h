#pragma once
// A procedural animation: a pose as a function of time, plus events at set times that call
// back into the animated object's components (see AnimationEventReceiver).
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameObject;

struct AnimationEvent {
    float time = 0;         // seconds into the clip
    std::string function;   // "Run", "Fire", "Cheers", ...
    std::string parameter;  // optional, for receivers that take one
};

struct AnimationClip {
    float duration = 1;  // seconds
    bool loop = false;
    // Sets the object's (and its children's) transforms and colours for time t in [0, duration].
    std::function<void(GameObject& object, float t)> pose;
    std::vector<AnimationEvent> events;
};

// Implemented by components that take clip events. Every such component on the animator's
// object receives each event, like a message sent to the object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine
