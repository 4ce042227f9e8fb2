#pragma once
// Runs value tweens once per frame, after the sequences and before rendering.
#include <vector>

namespace engine {

class GameObject;
struct Time;

class TweenManager {
public:
    void Update(const Time& time);
    void CancelAll();
    // Drops every tween whose target is one of these objects (they are being destroyed).
    void CancelTargetsOf(const std::vector<GameObject*>& objects);
};

}  // namespace engine
