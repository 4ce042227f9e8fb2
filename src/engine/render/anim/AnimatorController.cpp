/*
 * Collects the states, parameters and transitions that an Animator runs, each list in the order of
 * adding, which is also the order of search. The adding methods return the controller so that
 * calls can be chained, and the shorthands only fill in a transition and pass it on. State names
 * in transitions are not checked here, so a transition may be added before the states it names.
 */
#include "engine/render/anim/AnimatorController.h"

#include "engine/platform/Log.h"

namespace engine {

// The first state of a name wins; a second one is logged and dropped.
AnimatorController& AnimatorController::AddState(std::string name, AnimationClip clip, float speed) {
    if (FindState(name)) {
        Log(LogLevel::Error, "Animator: state '" + name + "' added twice");
        return *this;
    }
    states_.push_back({std::move(name), std::move(clip), speed});
    return *this;
}

// Repeating a parameter with the same type is silent and keeps the first default. AddTransition
// declares with default 0, so a parameter that needs another default must be added before the
// transitions that test it.
AnimatorController& AnimatorController::AddParameter(std::string name, ParameterType type, int defaultValue) {
    if (const AnimatorParameter* known = FindParameter(name)) {
        if (known->type != type) Log(LogLevel::Error, "Animator: parameter '" + name + "' declared with two types");
        return *this;
    }
    parameters_.push_back({std::move(name), type, defaultValue});
    return *this;
}

AnimatorController& AnimatorController::AddTransition(AnimatorTransition transition) {
    for (const AnimatorCondition& c : transition.conditions) {
        // The four comparing modes all fall through to Int.
        ParameterType type = c.mode == ConditionMode::Trigger ? ParameterType::Trigger
                             : c.mode == ConditionMode::IsTrue || c.mode == ConditionMode::IsFalse ? ParameterType::Bool
                                                                                                   : ParameterType::Int;
        AddParameter(c.parameter, type);
    }
    if (transition.conditions.empty()) transition.onClipEnd = true;  // else it would fire every frame
    transitions_.push_back(std::move(transition));
    return *this;
}

// Not tied to the clip's end, so it can cut a clip short.
AnimatorController& AnimatorController::OnTrigger(const std::string& from, const std::string& trigger,
                                                  const std::string& to) {
    return AddTransition({from, to, {{trigger, ConditionMode::Trigger, 0}}, false});
}

AnimatorController& AnimatorController::OnClipEnd(const std::string& from, const std::string& to) {
    return AddTransition({from, to, {}, true});
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
    for (const AnimatorState& s : states_)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimatorParameter* AnimatorController::FindParameter(const std::string& name) const {
    for (const AnimatorParameter& p : parameters_)
        if (p.name == name) return &p;
    return nullptr;
}

}  // namespace engine
