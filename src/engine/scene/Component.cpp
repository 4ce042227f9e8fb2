/*
 * Turns a component on and off and forwards the rest: name, transform and active state come from
 * its GameObject, while sequences run in the scene's sequencer with the component as owner.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

const std::string& Component::Name() const { return gameObject_->Name(); }

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroyed_ && gameObject_->ActiveInHierarchy(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // In an inactive hierarchy only enabled_ changes; RefreshActive reads it once the object turns
    // active.
    if (destroyed_ || !gameObject_->ActiveInHierarchy()) return;
    if (enabled && !onEnableCalled_) {
        // The flag changes before the callback, so a nested RefreshActive does not repeat
        // OnEnable.
        onEnableCalled_ = true;
        OnEnable();
    } else if (!enabled && onEnableCalled_) {
        onEnableCalled_ = false;
        OnDisable();
        scene().Sequences().StopAllOwnedBy(this);
    }
}

SequenceHandle Component::StartSequence(Sequence sequence) {
    // Like the game expects: an inactive owner cannot run sequences.
    if (!IsActiveAndEnabled()) return {};
    return scene().Sequences().Start(this, std::move(sequence));
}

void Component::StopSequence(SequenceHandle handle) { scene().Sequences().Stop(handle); }

void Component::StopAllSequences() { scene().Sequences().StopAllOwnedBy(this); }

}  // namespace engine
