/*
 * Links coroutines into chains that share one SequenceState, whose leaf names the coroutine to
 * resume next. Awaiting a child moves the leaf down to it, and finishing moves it back to the
 * parent. A wait records its condition in the same state and leaves the Sequencer to judge when it
 * is over. The chain ends when the root finishes or when an exception escapes one of its
 * coroutines.
 */
#include "engine/sequence/Sequence.h"

#include "engine/platform/Log.h"
#include "engine/sequence/Sequencer.h"

namespace engine {

Sequence& Sequence::operator=(Sequence&& o) noexcept {
    if (this != &o) {
        // The frame held so far is owned here and must go before its handle is overwritten.
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Sequence::~Sequence() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Sequence::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    promise_type& child = handle_.promise();
    child.continuation = parent;
    child.state = parent.promise().state;
    if (child.state) child.state->leaf = handle_;
    // Returning the handle starts the child by direct transfer, so nested awaits do not pile up
    // resume calls on the stack.
    return handle_;
}

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    // An exception in a child has set done already, so the awaiting parent is not continued as if
    // the child had succeeded.
    if (p.state && p.state->done) return std::noop_coroutine();  // failed: unwind nothing further
    if (p.continuation) {
        if (p.state) p.state->leaf = p.continuation;
        return p.continuation;
    }
    if (p.state) p.state->done = true;
    return std::noop_coroutine();
}

void LogSequenceException() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log(LogLevel::Error, std::string("[Exception Catched]sequence stopped: ") + e.what());
    } catch (...) {
        Log(LogLevel::Error, "[Exception Catched]sequence stopped by an unknown exception");
    }
}

void Sequence::promise_type::unhandled_exception() {
    LogSequenceException();
    if (state) state->done = true;
}

void detail::WaitAwaiter::await_suspend(std::coroutine_handle<Sequence::promise_type> h) noexcept {
    SequenceState* state = h.promise().state;
    if (!state) return;  // not started through a Sequencer: stays suspended until destroyed
    state->leaf = h;
    state->wait = std::move(wait);
    Sequencer::Anchor(state->wait);
}

namespace {
detail::WaitAwaiter Make(SequenceWait::Kind kind, double amount = 0) {
    detail::WaitAwaiter a;
    a.wait.kind = kind;
    a.wait.until = amount;  // relative here; Anchor makes it absolute
    return a;
}
}  // namespace

// Even zero seconds suspends until a later frame, since Ready also compares frame numbers.
detail::WaitAwaiter WaitSeconds(double seconds) { return Make(SequenceWait::Kind::Seconds, seconds); }
detail::WaitAwaiter WaitSecondsRealtime(double seconds) { return Make(SequenceWait::Kind::RealSeconds, seconds); }
detail::WaitAwaiter NextFrame() { return Make(SequenceWait::Kind::Frames); }
detail::WaitAwaiter EndOfFrame() { return Make(SequenceWait::Kind::EndOfFrame); }

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    detail::WaitAwaiter a = Make(SequenceWait::Kind::Until);
    a.wait.predicate = std::move(predicate);
    return a;
}

detail::WaitAwaiter operator co_await(const std::shared_ptr<PendingOperation>& op) {
    // Capturing the shared_ptr by value keeps the operation alive while waiting; a null one counts
    // as done.
    return WaitUntil([op] { return !op || op->IsDone(); });
}

}  // namespace engine
