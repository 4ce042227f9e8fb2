/*
 * Drives sequences, coroutines owned by a component, through a scene ticked by hand and checks
 * when they resume and when they end. The small coroutines at the top report through pointers to
 * locals of the test: a log, a step counter or a count of live frames. A sequence runs up to its
 * first wait inside StartSequence, and later steps come from Scene::Tick, so expected counts are
 * one for the start plus one for each tick that still reached it. Tests that stop or break
 * sequences also check that their frames were destroyed, not just left suspended.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/scene/Scene.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {
constexpr float kFrame = 1.f / 60;

struct Owner : Component {};

// Writes the resume time and frame through pointers because a sequence hands no value back to the
// test; the test preloads them with -1 to tell that it has not resumed yet.
Sequence WaitOneSecond(Scene& scene, double* resumedAt, int64_t* resumedFrame) {
    co_await WaitSeconds(1);
    *resumedAt = scene.time.time;
    *resumedFrame = scene.time.frameCount;
}

Sequence Steps(std::vector<std::string>* log) {
    log->push_back("begin");
    co_await NextFrame();
    log->push_back("frame");
    co_await EndOfFrame();
    log->push_back("end-of-frame");
}

// Renders by writing into the log, so end-of-frame order can be seen.
struct LoggingRenderer : FrameSystem {
    // Shares the log with the Steps sequence, so one vector holds rendering and resumption in the
    // order they happened.
    std::vector<std::string>* log;
    explicit LoggingRenderer(std::vector<std::string>* l) : log(l) {}
    void OnRender() override { log->push_back("render"); }
};

// Never ends by itself, so the count stops growing only when something outside stops the sequence.
Sequence Forever(int* count) {
    for (;;) {
        ++*count;
        co_await NextFrame();
    }
}

Sequence Inner(std::vector<std::string>* log) {
    log->push_back("inner-start");
    co_await NextFrame();
    log->push_back("inner-end");
}

// The nested sequence writes to the same log, which shows whether the outer one carries on in the
// tick where the inner one ends or a frame later.
Sequence Outer(std::vector<std::string>* log) {
    co_await Inner(log);
    log->push_back("outer-after");
}

// Counts itself out when its frame goes, however the sequence ends.
struct Alive {
    // Several frames may share one counter. It is back at 0 only when each guard built on it has
    // been destroyed.
    int* count;
    explicit Alive(int* c) : count(c) { ++*count; }
    ~Alive() { --*count; }
};

Sequence Throws(int* alive) {
    Alive guard(alive);
    co_await NextFrame();
    throw std::runtime_error("boom");
}

// With its own guard and the one in Throws the counter stands at 2 while both are suspended. The
// exception leaves Throws at the co_await here, so the line after it must not run.
Sequence AwaitsThrowing(int* alive, bool* after) {
    Alive guard(alive);
    co_await Throws(alive);
    *after = true;
}

Sequence Waits(int* alive, int* steps) {
    Alive guard(alive);
    for (;;) {
        ++*steps;
        co_await NextFrame();
    }
}

// Stopping this sequence has to destroy the awaited frame too, since both hold a guard on the same
// counter.
Sequence AwaitsWaits(int* alive, int* steps) {
    Alive guard(alive);
    co_await Waits(alive, steps);
}
}  // namespace

TEST(Sequence, OneSecondWaitResumesOnFirstFrameAtOrPastOneSecond) {
    Scene scene;
    Owner* owner = scene.CreateObject("O")->AddComponent<Owner>();
    scene.Tick(kFrame);
    double startedAt = scene.time.time;
    double resumedAt = -1;
    int64_t resumedFrame = -1;
    owner->StartSequence(WaitOneSecond(scene, &resumedAt, &resumedFrame));
    double previous = 0;
    // The frame limit ends the loop if the sequence never resumes; the checks below then fail
    // instead of the test hanging.
    while (resumedAt < 0 && scene.time.frameCount < 200) {
        previous = scene.time.time;
        scene.Tick(kFrame);
    }
    EXPECT_GE(resumedAt - startedAt, 1.0);
    // previous is the time before the last tick. Together with the check above it brackets the
    // resume: this frame is at or past one second, the one before was still short of it.
    EXPECT_LT(previous - startedAt, 1.0);
    EXPECT_EQ(resumedFrame, scene.time.frameCount);
}

TEST(Sequence, NextFrameThenEndOfFrameResumesAfterRendering) {
    std::vector<std::string> log;
    Scene scene;
    LoggingRenderer renderer(&log);
    scene.AddSystem(&renderer);
    Owner* owner = scene.CreateObject("O")->AddComponent<Owner>();
    owner->StartSequence(Steps(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    scene.Tick(kFrame);
    // One tick serves both waits: NextFrame resumes before the render, EndOfFrame after it.
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "frame", "render", "end-of-frame"}));
}

TEST(Sequence, DiesWithItsOwnerByStopDisableAndDestroy) {
    Scene scene;
    GameObject* object = scene.CreateObject("O");
    Owner* owner = object->AddComponent<Owner>();
    int byHandle = 0, byStopAll = 0, byDisable = 0, byDestroy = 0;
    SequenceHandle h = owner->StartSequence(Forever(&byHandle));
    scene.Tick(kFrame);
    // Each counter gets 1 from the start and 1 from a single tick. Any later tick that still
    // reached a stopped sequence would push its counter past 2.
    owner->StopSequence(h);
    owner->StartSequence(Forever(&byStopAll));
    scene.Tick(kFrame);
    owner->StopAllSequences();
    owner->StartSequence(Forever(&byDisable));
    scene.Tick(kFrame);
    object->SetActive(false);
    // Switching the object back on must not revive the sequence that ended when it was switched
    // off, so byDisable stays at 2.
    object->SetActive(true);
    owner->StartSequence(Forever(&byDestroy));
    scene.Tick(kFrame);
    scene.Destroy(object);
    // More ticks than the destroy needs, so a sequence that outlived its stop would show in the
    // counts.
    for (int i = 0; i < 5; ++i) scene.Tick(kFrame);
    EXPECT_EQ(byHandle, 2);
    EXPECT_EQ(byStopAll, 2);
    EXPECT_EQ(byDisable, 2);
    EXPECT_EQ(byDestroy, 3);  // Destroy waits for the end of the next frame, which still runs it
    EXPECT_EQ(scene.Sequences().RunningCount(), 0u);
}

TEST(Sequence, AwaitingASequenceRunsItToItsEnd) {
    Scene scene;
    std::vector<std::string> log;
    Owner* owner = scene.CreateObject("O")->AddComponent<Owner>();
    owner->StartSequence(Outer(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"inner-start"}));
    scene.Tick(kFrame);
    // The end of the inner sequence and the outer line after it fall in the same tick: awaiting
    // costs no extra frame.
    EXPECT_EQ(log, (std::vector<std::string>{"inner-start", "inner-end", "outer-after"}));
}

TEST(Sequence, WaitUntilAndPendingOperation) {
    struct Op : PendingOperation {
        bool done = false;
        bool IsDone() const override { return done; }
    };
    Scene scene;
    Owner* owner = scene.CreateObject("O")->AddComponent<Owner>();
    auto op = std::make_shared<Op>();
    bool finished = false;
    // The lambda captures nothing and takes parameters instead. Captures live in the lambda
    // object, which is gone after this statement, while parameters are copied into the coroutine
    // frame and last as long as it does.
    owner->StartSequence([](std::shared_ptr<Op> o, bool* f) -> Sequence {
        co_await std::shared_ptr<PendingOperation>(o);
        *f = true;
    }(op, &finished));
    for (int i = 0; i < 3; ++i) scene.Tick(kFrame);
    EXPECT_FALSE(finished);
    op->done = true;
    scene.Tick(kFrame);
    EXPECT_TRUE(finished);
}

TEST(Sequence, RealtimeWaitRunsWhileTimeIsStopped) {
    Scene scene;
    Owner* owner = scene.CreateObject("O")->AddComponent<Owner>();
    // Scaled time stands still from here, while 60 ticks of 1/60 pass about one real second, twice
    // the wait asked for.
    scene.time.timeScale = 0;
    bool scaled = false, real = false;
    owner->StartSequence([](bool* f) -> Sequence {
        co_await WaitSeconds(0.5);
        *f = true;
    }(&scaled));
    owner->StartSequence([](bool* f) -> Sequence {
        co_await WaitSecondsRealtime(0.5);
        *f = true;
    }(&real));
    for (int i = 0; i < 60; ++i) scene.Tick(kFrame);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
}

TEST(Sequence, AnExceptionStopsOnlyItsOwnSequenceWithALogLine) {
    struct Case {
        const char* name;
        std::function<Sequence(int* alive, bool* after)> make;
    };
    const Case cases[] = {
        {"thrown in an awaited sequence", [](int* alive, bool* after) { return AwaitsThrowing(alive, after); }},
        {"thrown by a wait's predicate",
         [](int* alive, bool* after) {
             return [](int* a, bool* f) -> Sequence {
                 Alive guard(a);
                 // The exception comes from the code that polls the wait, not from the body of the
                 // sequence, and must still end this sequence and destroy its guard.
                 co_await WaitUntil([]() -> bool { throw std::runtime_error("boom"); });
                 *f = true;
             }(alive, after);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::LogCapture log;
        Scene scene;
        Owner* owner = scene.CreateObject("O")->AddComponent<Owner>();
        int alive = 0, bystanderSteps = 0, bystanders = 0;
        bool after = false;
        owner->StartSequence(c.make(&alive, &after));
        // Started after the failing sequence on the same owner, so it shows that the failure
        // neither cuts the tick short nor stops its neighbours.
        owner->StartSequence(Waits(&bystanders, &bystanderSteps));
        for (int i = 0; i < 3; ++i) scene.Tick(kFrame);
        EXPECT_FALSE(after);
        EXPECT_EQ(alive, 0) << "every frame of the failed sequence is gone";
        // Exactly one line, also when the exception passes through two nested sequences.
        EXPECT_EQ(log.ErrorsContaining("[Exception Catched]sequence stopped: boom"), 1);
        // One step at the start and one in each of the three ticks.
        EXPECT_EQ(bystanderSteps, 4);
        EXPECT_EQ(scene.Sequences().RunningCount(), 1u);
    }
}

TEST(Sequence, StoppedFromInsideItselfOrByAnotherItEndsAtItsNextWait) {
    Scene scene;
    Owner* owner = scene.CreateObject("O")->AddComponent<Owner>();
    int alive = 0, steps = 0;
    SequenceHandle self;
    bool ranOn = false;
    self = owner->StartSequence([](Owner* o, SequenceHandle* h, bool* ranOn) -> Sequence {
        // The wait lets StartSequence return and fill in self first; before that, the handle read
        // through h would still be the default one.
        co_await NextFrame();
        o->StopSequence(*h);
        *ranOn = true;  // up to the next wait
        // Resuming here would clear the flag, so ranOn still being true at the end shows that the
        // stop took hold at this wait.
        co_await NextFrame();
        *ranOn = false;
    }(owner, &self, &ranOn));

    // Started before the sequence that stops it, so in the first tick it takes its second step and
    // is stopped afterwards. That makes steps 2: one at the start, one in that tick.
    SequenceHandle nested = owner->StartSequence(AwaitsWaits(&alive, &steps));
    owner->StartSequence([](Owner* o, SequenceHandle target) -> Sequence {
        co_await NextFrame();
        o->StopSequence(target);
    }(owner, nested));

    SequenceHandle byPredicate;
    byPredicate = owner->StartSequence([](Owner* o, SequenceHandle* h, int* a) -> Sequence {
        Alive guard(a);
        // The predicate stops its own sequence and then reports the wait as met, so both happen
        // within one call while the wait is being polled.
        co_await WaitUntil([o, h] {
            o->StopSequence(*h);
            return true;
        });
    }(owner, &byPredicate, &alive));

    for (int i = 0; i < 3; ++i) scene.Tick(kFrame);
    EXPECT_TRUE(ranOn);
    // Three guards share this counter: two from the nested pair and one from the predicate case.
    EXPECT_EQ(alive, 0) << "the stopped sequences and the one they awaited are gone";
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(scene.Sequences().RunningCount(), 0u);
}
