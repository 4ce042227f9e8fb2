/*
 * Moves between screens by calling their callbacks in a set order around changes to one stack. The
 * operations that take a state refuse null before touching the stack, then deal with the old
 * entries and finish in Enter. A destroyed entry reads as null and is dropped without callbacks.
 */
#include "foundation/StateMachine.h"

#include <string>

#include "foundation/Logger.h"

namespace foundation {

bool StateMachine::Refuses(const IState<>* state, const char* operation) const {
    if (state) return false;
    Logger::Error(std::string(operation) + " without a state", Logger::TAG);
    return true;
}

// The stack must not be empty, since back() on an empty vector is undefined. The pointer is read
// before pop_back destroys the entry holding it.
IState<>* StateMachine::Pop() {
    IState<>* top = stateStack.back().Get();
    stateStack.pop_back();
    return top;
}

// The state is stacked before onEnter, so CurrentState() already returns it inside that call.
void StateMachine::Enter(IState<>* state) {
    stateStack.emplace_back(state);
    state->onEnter();
}

void StateMachine::PushState(IState<>* state, bool suspendCurrState) {
    if (Refuses(state, "PushState")) return;
    if (suspendCurrState)
        if (IState<>* top = CurrentState()) top->onSuspend();
    Enter(state);
}

void StateMachine::PopState() {
    if (stateStack.empty()) return;
    // The top is off the stack before its onExit runs, so CurrentState() there gives the screen
    // below.
    if (IState<>* top = Pop()) top->onExit();
    if (IState<>* newTop = CurrentState()) newTop->onResume();
}

void StateMachine::SwitchState(IState<>* state, bool /*useLoading: the game shows no loading here*/) {
    if (Refuses(state, "SwitchState")) return;
    while (!stateStack.empty())
        if (IState<>* top = Pop()) {
            top->onSuspend();
            top->onExit();
        }
    Enter(state);
}

void StateMachine::ReplaceState(IState<>* state) {
    if (Refuses(state, "ReplaceState")) return;
    if (!stateStack.empty())
        if (IState<>* top = Pop()) {
            top->onSuspend();
            top->onExit();
        }
    Enter(state);
}

void StateMachine::RefreshWithState(IState<>* state) {
    if (Refuses(state, "RefreshWithState")) return;
    // Leave first, then pop: a screen's onExit still finds itself on top.
    while (!stateStack.empty()) {
        if (IState<>* top = CurrentState()) top->onExit();
        stateStack.pop_back();
    }
    Enter(state);
}

}  // namespace foundation
