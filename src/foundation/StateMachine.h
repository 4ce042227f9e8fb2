#pragma once
// The stack of screens; the top one is current. A screen may stand in the stack more than once.
// Entries that were destroyed meanwhile are popped without being called.
#include <vector>

#include "foundation/IState.h"

namespace foundation {

class StateMachine : public engine::Component {
public:
    // Every operation refuses a null state with an error line and leaves the stack alone.
    void PushState(IState<>* state, bool suspendCurrState = true);
    void PopState();
    // Empties the stack (each screen suspended, then left) and enters `state`.
    void SwitchState(IState<>* state, bool useLoading = false);
    // Suspends and leaves the top screen, then enters `state`.
    void ReplaceState(IState<>* state);
    // Leaves every screen (no suspend) and enters `state`.
    void RefreshWithState(IState<>* state);

    int Count() const { return static_cast<int>(stateStack.size()); }
    // Null when the stack is empty or its top was destroyed.
    IState<>* CurrentState() const { return stateStack.empty() ? nullptr : stateStack.back().Get(); }

private:
    bool Refuses(const IState<>* state, const char* operation) const;
    // The popped entry, null if it was destroyed.
    IState<>* Pop();
    void Enter(IState<>* state);

    std::vector<engine::Ref<IState<>>> stateStack;
};

}  // namespace foundation
