/*
 * Keeps started coroutine sequences in running_ and resumes each once its wait is over. Start runs
 * a sequence straight to its first wait; after that the frame pass and the end-of-frame pass ask
 * Ready about the entries and resume those that are due. Stopping only marks an entry. Collect
 * destroys marked and finished ones once depth_ is back to zero, so a frame is not freed while its
 * own code runs.
 */
#include "engine/sequence/Sequencer.h"

#include <algorithm>

#include "engine/scene/Time.h"

namespace engine {

// Null outside a resume; Anchor then leaves the wait as it is.
Sequencer* Sequencer::active_ = nullptr;

namespace {
// Makes `s` the active sequencer for the duration of a resume, restoring the previous one.
struct ActiveScope {
    Sequencer*& slot;
    Sequencer* previous;
    ActiveScope(Sequencer*& s, Sequencer* now) : slot(s), previous(s) { slot = now; }
    ~ActiveScope() { slot = previous; }
};
}  // namespace

Sequencer::~Sequencer() {
    for (auto& r : running_)
        if (r->root) r->root.destroy();
}

void Sequencer::Anchor(SequenceWait& wait) {
    if (!active_) return;
    const Time& t = active_->time_;
    switch (wait.kind) {
        case SequenceWait::Kind::Seconds:
            wait.until += t.time;
            break;
        case SequenceWait::Kind::RealSeconds:
            wait.until += t.unscaledTime;
            break;
        // A wait made during the end-of-frame phase belongs to the next frame's end.
        case SequenceWait::Kind::EndOfFrame:
            // In frame 10, a wait made before the end phase records 9 and is ready at the end of
            // frame 10; one made during that phase records 10 and is ready at the end of frame 11.
            wait.frame = active_->inEndOfFrame_ ? t.frameCount : t.frameCount - 1;
            break;
        default:
            break;
    }
    // Ready wants a later frame than this one, so even a wait of 0 seconds resumes in the next
    // frame at the earliest.
    if (wait.kind != SequenceWait::Kind::EndOfFrame) wait.frame = t.frameCount;
}

SequenceHandle Sequencer::Start(Component* owner, Sequence sequence) {
    if (!sequence.Valid()) return {};
    auto r = std::make_unique<Running>();
    r->id = nextId_++;
    r->owner = owner;
    r->root = sequence.Release();
    r->root.promise().state = &r->state;
    r->state.leaf = r->root;
    // Entries live on the heap, so this reference and the state pointer stay good when a nested
    // Start grows running_.
    Running& ref = *r;
    running_.push_back(std::move(r));
    Resume(ref);
    if (ref.state.done || ref.stopped) {
        Collect();
        return {};
    }
    return {ref.id};
}

void Sequencer::Resume(Running& r) {
    ActiveScope scope(active_, this);
    // Drops the wait just served. A sequence that suspends without setting a new one keeps kind
    // None, which Ready refuses.
    r.state.wait = {};
    r.resuming = true;
    ++depth_;
    r.state.leaf.resume();
    --depth_;
    r.resuming = false;
}

void Sequencer::Stop(SequenceHandle handle) {
    for (auto& r : running_)
        if (r->id == handle.id) r->stopped = true;
    Collect();
}

void Sequencer::StopAllOwnedBy(const Component* owner) {
    for (auto& r : running_)
        if (r->owner == owner) r->stopped = true;
    Collect();
}

void Sequencer::StopAll() {
    for (auto& r : running_) r->stopped = true;
    Collect();
}

bool Sequencer::IsRunning(SequenceHandle handle) const {
    return std::any_of(running_.begin(), running_.end(),
                       [&](const auto& r) { return r->id == handle.id && !r->stopped && !r->state.done; });
}

size_t Sequencer::RunningCount() const {
    return std::count_if(running_.begin(), running_.end(), [](const auto& r) { return !r->stopped && !r->state.done; });
}

bool Sequencer::Ready(const Running& r, bool endOfFrame) const {
    const SequenceWait& w = r.state.wait;
    if (endOfFrame) return w.kind == SequenceWait::Kind::EndOfFrame && time_.frameCount > w.frame;
    if (time_.frameCount <= w.frame) return false;
    switch (w.kind) {
        case SequenceWait::Kind::Seconds:
            return time_.time >= w.until;
        case SequenceWait::Kind::RealSeconds:
            return time_.unscaledTime >= w.until;
        case SequenceWait::Kind::Frames:
            return true;
        case SequenceWait::Kind::Until:
            return !w.predicate || w.predicate();
        default:
            return false;
    }
}

void Sequencer::ResumeFrame() { ResumePass(false); }

void Sequencer::ResumeEndOfFrame() { ResumePass(true); }

void Sequencer::ResumePass(bool endOfFrame) {
    inEndOfFrame_ = endOfFrame;
    // Held for the whole pass: a WaitUntil predicate runs here too and may stop sequences.
    ++depth_;
    // Sequences started during this pass already ran to their first wait.
    size_t count = running_.size();
    // By index, since a resumed sequence may start others and reallocate running_. Indexes hold
    // because Collect removes nothing while depth_ is raised.
    for (size_t i = 0; i < count; ++i) {
        Running& r = *running_[i];
        if (r.stopped || r.state.done || r.resuming) continue;
        bool ready = false;
        try {
            ready = Ready(r, endOfFrame);
        } catch (...) {
            LogSequenceException();
            r.stopped = true;
        }
        // The predicate may have stopped this very sequence.
        if (ready && !r.stopped) Resume(r);
    }
    --depth_;
    inEndOfFrame_ = false;
    Collect();
}

void Sequencer::Collect() {
    if (depth_ > 0) return;  // a sequence is executing: free its frame once it has suspended
    auto finished = [](const std::unique_ptr<Running>& r) { return r->stopped || r->state.done; };
    // The dead are moved out first, so running_ holds no null entries when a frame's destructor
    // calls back into Start or Stop.
    std::vector<std::unique_ptr<Running>> dead;
    for (auto& r : running_)
        if (finished(r)) dead.push_back(std::move(r));
    running_.erase(std::remove(running_.begin(), running_.end(), nullptr), running_.end());
    // Destroying a frame runs destructors that may stop or start other sequences.
    for (auto& r : dead) r->root.destroy();
}

}  // namespace engine
