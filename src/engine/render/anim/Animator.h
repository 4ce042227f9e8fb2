#pragma once
// Runs an AnimatorController on its object: holds the parameter values, the current state
// and its time; every frame takes at most one transition, advances the clip, poses the object
// and sends the clip events that fell within the step. A trigger stays set until a transition
// uses it or it is reset. Naming an unknown parameter or state logs once and does nothing.
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/render/anim/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

class Animator : public Component {
public:
    explicit Animator(std::shared_ptr<const AnimatorController> controller = nullptr);

    float speed = 1;
    bool unscaledTime = false;  // keeps playing while the game is paused (time scale 0)

    // Starts again from the entry state with default parameters.
    void SetController(std::shared_ptr<const AnimatorController> controller);

    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetInteger(const std::string& name, int value);
    bool GetBool(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool IsTriggerSet(const std::string& name) const;

    // Switches to the state at once, from its clip's start.
    void Play(const std::string& state);
    const std::string& CurrentState() const;
    bool IsInState(const std::string& state) const { return Current() && Current()->name == state; }
    float StateTime() const { return time_; }  // seconds since the state began

    // One step of dt seconds; Update calls it with the frame's time.
    void Advance(float dt);
    void Update() override;

private:
    bool Set(const std::string& name, ParameterType type, int value);
    bool Holds(const AnimatorTransition& transition) const;
    // By index, so a controller that gains states later stays safe to run.
    const AnimatorState* Current() const;
    void Enter(const std::string& state);
    void SendEvents(float from, float to);
    void Warn(const std::string& what) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::unordered_map<std::string, int> values_;
    int current_ = -1;
    float time_ = 0;
    bool justEntered_ = false;  // events at time 0 are still due
    uint64_t entries_ = 0;      // counts state changes, so an event that changes state ends the step
    mutable std::set<std::string> warned_;
};

}  // namespace engine
