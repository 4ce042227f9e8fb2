/*
 * Steps one object's animation state machine. Update chooses the frame time and Advance does the
 * work in a fixed order: transition, clock, pose, events. Parameters of all three types share one
 * map of ints, which the setters check against the controller's declarations and the conditions
 * read back. Every entry into a state resets the clock and raises a counter, and event delivery
 * compares that counter to notice a callback that changed state. Holds and SendEvents use the
 * current state without a null test, so they may run only after Advance has made one.
 */
#include "engine/render/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A tiny looping clip under a long step must not send events without end.
constexpr int kMaxLoopsPerStep = 64;

}  // namespace

Animator::Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

// Triggers start unset whatever default they were declared with. With a null controller or one
// without states there is no current state, and Advance does nothing.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_.clear();
    current_ = -1;
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->Parameters())
        values_[p.name] = p.type == ParameterType::Trigger ? 0 : p.defaultValue;
    if (!controller_->States().empty()) Enter(controller_->States().front().name);
}

// The message text is the key, so two different bad names each get their own log line.
void Animator::Warn(const std::string& what) const {
    if (warned_.insert(what).second) Log(LogLevel::Warning, "Animator on '" + Name() + "': " + what);
}

// The type must match as well as the name: SetBool on an Int parameter changes nothing and warns.
bool Animator::Set(const std::string& name, ParameterType type, int value) {
    const AnimatorParameter* p = controller_ ? controller_->FindParameter(name) : nullptr;
    if (!p || p->type != type) {
        Warn("no parameter '" + name + "' of that type");
        return false;
    }
    values_[name] = value;
    return true;
}

void Animator::SetTrigger(const std::string& name) { Set(name, ParameterType::Trigger, 1); }
void Animator::ResetTrigger(const std::string& name) { Set(name, ParameterType::Trigger, 0); }
void Animator::SetBool(const std::string& name, bool value) { Set(name, ParameterType::Bool, value ? 1 : 0); }
void Animator::SetInteger(const std::string& name, int value) { Set(name, ParameterType::Int, value); }

// Reads a value of any type as zero or non-zero. Unlike the setters, an unknown name is not
// reported; it reads as false.
bool Animator::GetBool(const std::string& name) const {
    auto it = values_.find(name);
    return it != values_.end() && it->second != 0;
}

int Animator::GetInteger(const std::string& name) const {
    auto it = values_.find(name);
    return it != values_.end() ? it->second : 0;
}

bool Animator::IsTriggerSet(const std::string& name) const { return GetBool(name); }

const AnimatorState* Animator::Current() const {
    if (!controller_ || current_ < 0 || current_ >= int(controller_->States().size())) return nullptr;
    return &controller_->States()[current_];
}

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return Current() ? Current()->name : none;
}

void Animator::Play(const std::string& state) { Enter(state); }

// Entering the state that is already current restarts its clip and counts as a new entry. An
// unknown name leaves the current state running.
void Animator::Enter(const std::string& state) {
    if (!controller_) {
        Warn("no controller");
        return;
    }
    const auto& states = controller_->States();
    auto it = std::find_if(states.begin(), states.end(), [&](const AnimatorState& s) { return s.name == state; });
    if (it == states.end()) {
        Warn("no state '" + state + "'");
        return;
    }
    current_ = int(it - states.begin());
    time_ = 0;
    justEntered_ = true;
    ++entries_;
}

// All conditions must hold together, and an empty list holds at once.
bool Animator::Holds(const AnimatorTransition& t) const {
    // The clock is not wrapped for looping clips, so there this means that at least one full pass
    // has played.
    if (t.onClipEnd && time_ < Current()->clip.duration) return false;
    for (const AnimatorCondition& c : t.conditions) {
        int v = GetInteger(c.parameter);
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::Trigger:
            case ConditionMode::IsTrue:
                ok = v != 0;
                break;
            case ConditionMode::IsFalse:
                ok = v == 0;
                break;
            case ConditionMode::Equals:
                ok = v == c.threshold;
                break;
            case ConditionMode::NotEqual:
                ok = v != c.threshold;
                break;
            case ConditionMode::Greater:
                ok = v > c.threshold;
                break;
            case ConditionMode::Less:
                ok = v < c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::SendEvents(float from, float to) {
    const AnimationClip& clip = Current()->clip;
    if (clip.events.empty()) return;
    auto receivers = gameObject()->GetComponents<AnimationEventReceiver>();
    if (receivers.empty()) return;
    const uint64_t entry = entries_;
    // Sends the events of one pass through the clip that starts at `offset`; false once a
    // callback has moved the animator to another state.
    auto sendPass = [&](float offset) {
        for (const AnimationEvent& e : clip.events) {
            float at = offset + e.time;
            // An event set later than the clip's end is never sent; in a loop it would otherwise
            // spill into the next pass.
            if (at <= from || at > to || e.time > clip.duration) continue;
            for (AnimationEventReceiver* r : receivers) {
                r->OnAnimationEvent(e);
                // Also keeps the event from the remaining receivers, since it belongs to a state
                // that has been left or restarted.
                if (entries_ != entry) return false;
            }
        }
        return true;
    };
    // A clip without length takes this path too, as the loop arithmetic below divides by the
    // duration.
    if (!clip.loop || clip.duration <= 0) {
        sendPass(0);
        return;
    }
    int first = std::max(0, int(std::floor(std::max(from, 0.f) / clip.duration)));
    // Passes beyond the cap are dropped, not postponed: the next step starts from the new clock
    // time.
    int last = std::min(first + kMaxLoopsPerStep, int(std::floor(to / clip.duration)));
    for (int k = first; k <= last; ++k)
        if (!sendPass(k * clip.duration)) return;
}

void Animator::Advance(float dt) {
    if (!Current()) return;
    // Any-state transitions first, then the current state's; at most one a step.
    for (bool any : {true, false}) {
        const std::string& here = Current()->name;
        auto it = std::find_if(
            controller_->Transitions().begin(), controller_->Transitions().end(),
            [&](const AnimatorTransition& t) { return (any ? t.from == kAnyState : t.from == here) && Holds(t); });
        if (it == controller_->Transitions().end()) continue;
        // Only the triggers of the transition taken are cleared; one named by a transition that
        // did not fire stays set for a later step.
        for (const AnimatorCondition& c : it->conditions)
            if (c.mode == ConditionMode::Trigger) values_[c.parameter] = 0;
        Enter(it->to);
        break;
    }

    // The event window excludes its start, so a fresh state starts from -1 to let events at time 0
    // through.
    float from = justEntered_ ? -1.f : time_;
    // Cleared before the events go out, so that a callback that enters a state can set it again
    // for the next step.
    justEntered_ = false;
    // Reads the state after any transition, so the whole step counts toward the new one at its
    // speed. A negative step or speed holds the clock still instead of running it backwards.
    time_ += std::max(0.f, dt * speed * Current()->speed);
    const AnimationClip& clip = Current()->clip;
    // At 2.5 s a 1 s clip is posed at 0.5 if it loops and held at 1 if not; the clock itself stays
    // unwrapped for the events.
    float t = clip.duration <= 0 ? 0.f : clip.loop ? std::fmod(time_, clip.duration) : std::min(time_, clip.duration);
    // Posed before the events, so receivers find the object already in this step's pose.
    if (clip.pose) clip.pose(*gameObject(), t);
    SendEvents(from, time_);
}

void Animator::Update() { Advance(unscaledTime ? scene().time.unscaledDeltaTime : scene().time.deltaTime); }

}  // namespace engine
