#pragma once
// Timed sequences: C++20 coroutines resumed by the frame loop. A sequence belongs to a
// component and stops when stopped by handle, when its owner stops all, and when the owner
// is disabled or destroyed. Awaitables: WaitSeconds, WaitSecondsRealtime, NextFrame,
// EndOfFrame, WaitUntil, a PendingOperation, and another Sequence (runs it to its end).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

namespace engine {

class Sequencer;

// What the innermost running coroutine of a started sequence waits for.
struct SequenceWait {
    enum class Kind { None, Seconds, RealSeconds, Frames, EndOfFrame, Until };
    Kind kind = Kind::None;
    double until = 0;   // time to reach, scaled or unscaled
    int64_t frame = 0;  // frame after which it may resume
    std::function<bool()> predicate;
};

struct SequenceState {
    SequenceState() {}
    std::coroutine_handle<> leaf;  // innermost suspended coroutine
    SequenceWait wait;
    bool done = false;
};

class [[nodiscard]] Sequence {
public:
    struct promise_type {
        promise_type() {}  // declared: keeps the promise from being aggregate-initialised from the arguments
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::coroutine_handle<> continuation;  // the sequence awaiting this one
        SequenceState* state = nullptr;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Sequence& operator=(Sequence&& o) noexcept;
    ~Sequence();

    bool Valid() const { return static_cast<bool>(handle_); }

    // Awaiting a sequence runs it inside the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const noexcept {}

private:
    friend class Sequencer;
    explicit Sequence(Handle h) : handle_(h) {}
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    Handle handle_;
};

// Identifies one started sequence; stale handles stop nothing.
struct SequenceHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

// Logs the exception being handled as the one that stopped a sequence. Call inside a catch.
void LogSequenceException();

namespace detail {
// Base of the wait awaitables: records the wait on the running sequence and suspends.
struct WaitAwaiter {
    SequenceWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<Sequence::promise_type> h) noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes on the first frame whose scaled time is at or past now + seconds.
detail::WaitAwaiter WaitSeconds(double seconds);
// The same on unscaled time (keeps running while the game is paused by time scale 0).
detail::WaitAwaiter WaitSecondsRealtime(double seconds);
// Resumes in the next frame's sequence phase.
detail::WaitAwaiter NextFrame();
// Resumes after this frame has been rendered.
detail::WaitAwaiter EndOfFrame();
// Resumes on the first later frame on which the predicate holds.
// Pitfall, g++ 12: a capturing lambda written inside the co_await expression itself is copied
// bit for bit and destroyed twice (a double free once it holds a string or a shared_ptr).
// Name it first: `auto closed = [flag] { return *flag; }; co_await WaitUntil(closed);`
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);

// Something that completes later (a web request, an ad closing). Awaiting it waits until done.
class PendingOperation {
public:
    virtual ~PendingOperation() = default;
    virtual bool IsDone() const = 0;
};
detail::WaitAwaiter operator co_await(const std::shared_ptr<PendingOperation>& op);

}  // namespace engine
