#pragma once
// Runs started sequences: resumes each when its wait is over. Owned by the Scene, which calls
// ResumeFrame after Update and ResumeEndOfFrame after rendering.
#include <memory>
#include <vector>

#include "engine/sequence/Sequence.h"

namespace engine {

class Component;
struct Time;

class Sequencer {
public:
    explicit Sequencer(const Time& time) : time_(time) {}
    ~Sequencer();

    // Runs the sequence at once up to its first wait; returns an empty handle if it ended there.
    SequenceHandle Start(Component* owner, Sequence sequence);
    void Stop(SequenceHandle handle);
    void StopAllOwnedBy(const Component* owner);
    void StopAll();
    bool IsRunning(SequenceHandle handle) const;
    size_t RunningCount() const;

    void ResumeFrame();
    void ResumeEndOfFrame();

    // Turns a wait's relative amount into the absolute time or frame of the running sequencer.
    static void Anchor(SequenceWait& wait);

private:
    struct Running {
        uint64_t id;
        const Component* owner;
        Sequence::Handle root;
        SequenceState state;
        bool stopped = false;
        bool resuming = false;
    };
    bool Ready(const Running& r, bool endOfFrame) const;
    void ResumePass(bool endOfFrame);
    void Resume(Running& r);
    void Collect();

    static Sequencer* active_;

    const Time& time_;
    bool inEndOfFrame_ = false;
    std::vector<std::unique_ptr<Running>> running_;
    uint64_t nextId_ = 1;
    int depth_ = 0;  // resumes in progress: stopped entries are freed only outside them
};

}  // namespace engine
