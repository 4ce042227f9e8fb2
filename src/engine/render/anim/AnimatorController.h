#pragma once
// The state machine behind an Animator, shared by every object built from one template:
// states with a clip, parameters (triggers, bools, ints) and transitions between states.
// A transition fires when all its conditions hold, or (without conditions or with
// onClipEnd) when the state's clip has played to its end; the first state added is the
// entry state. Transitions from kAnyState are checked before the current state's own.
#include <string>
#include <vector>

#include "engine/render/anim/AnimationClip.h"

namespace engine {

enum class ParameterType { Trigger, Bool, Int };

enum class ConditionMode {
    Trigger,  // the trigger is set (and is consumed by the transition)
    IsTrue,   // bool
    IsFalse,
    Equals,  // int == threshold
    NotEqual,
    Greater,
    Less,
};

struct AnimatorCondition {
    std::string parameter;
    ConditionMode mode = ConditionMode::Trigger;
    int threshold = 0;
};

inline const std::string kAnyState;  // a transition from any state

struct AnimatorTransition {
    std::string from;  // kAnyState for any
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool onClipEnd = false;
};

struct AnimatorParameter {
    std::string name;
    ParameterType type = ParameterType::Trigger;
    int defaultValue = 0;  // bools: 0 or 1
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
};

class AnimatorController {
public:
    AnimatorController& AddState(std::string name, AnimationClip clip, float speed = 1);
    // Declares the parameters its conditions name, by the kind of condition.
    AnimatorController& AddTransition(AnimatorTransition transition);
    AnimatorController& AddParameter(std::string name, ParameterType type, int defaultValue = 0);

    // Shorthands for the common cases.
    AnimatorController& OnTrigger(const std::string& from, const std::string& trigger, const std::string& to);
    AnimatorController& OnClipEnd(const std::string& from, const std::string& to);

    const std::vector<AnimatorState>& States() const { return states_; }
    const std::vector<AnimatorTransition>& Transitions() const { return transitions_; }
    const std::vector<AnimatorParameter>& Parameters() const { return parameters_; }
    const AnimatorState* FindState(const std::string& name) const;
    const AnimatorParameter* FindParameter(const std::string& name) const;

private:
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    std::vector<AnimatorParameter> parameters_;
};

}  // namespace engine
