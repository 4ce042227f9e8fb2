/*
 * Checks the Animator as a state machine driven by scene ticks: parameters and clip ends choose
 * the state, and the state's clip poses the object and sends events. A controller holds the states
 * and transitions, a Fixture puts an Animator using it on an object, and Frames advances time in
 * exact eighths of a second. EventLog sits on the same object and keeps the names of the events it
 * receives. Parameters are set between frames, and transitions are looked for when the scene
 * ticks, while Play acts at once.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/render/anim/Animator.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.125f;  // exact in binary

// Records every clip event it is sent.
class EventLog : public Component, public AnimationEventReceiver {
public:
    std::vector<std::string> received;
    void OnAnimationEvent(const AnimationEvent& e) override { received.push_back(e.function); }
};

AnimationClip Clip(float duration, bool loop, std::vector<AnimationEvent> events = {}) {
    AnimationClip clip;
    clip.duration = duration;
    clip.loop = loop;
    clip.events = std::move(events);
    // The pose moves the object, so a test can see which clip ran and when.
    clip.pose = [](GameObject& o, float t) { o.transform().localPosition.x = t; };
    return clip;
}

// Members are initialised in order: the scene makes the object before the log and the animator are
// added to it.
struct Fixture {
    Scene scene;
    GameObject* object = scene.CreateObject("Mouse");
    EventLog* log = object->AddComponent<EventLog>();
    Animator* animator;

    explicit Fixture(std::shared_ptr<AnimatorController> controller)
        : animator(object->AddComponent<Animator>(std::move(controller))) {}
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kFrame);
    }
};

std::shared_ptr<AnimatorController> MouseController() {
    auto c = std::make_shared<AnimatorController>();
    // idle loops until "shoot" starts fire, which lasts 0.5 s, sends "Fire" at 0.25 s and falls
    // back to idle at its end.
    c->AddState("idle", Clip(1, true))
        .AddState("fire", Clip(0.5f, false, {{0.25f, "Fire", ""}}))
        .OnTrigger("idle", "shoot", "fire")
        .OnClipEnd("fire", "idle");
    return c;
}

}  // namespace

TEST(Animator, TriggerPlaysItsClipOnceAndTheEventCallsBack) {
    Fixture f(MouseController());
    f.Frames(3);
    ASSERT_EQ(f.animator->CurrentState(), "idle");
    EXPECT_TRUE(f.log->received.empty());

    f.animator->SetTrigger("shoot");
    f.Frames(1);
    EXPECT_EQ(f.animator->CurrentState(), "fire");
    EXPECT_FALSE(f.animator->IsTriggerSet("shoot")) << "the transition uses the trigger up";

    // Twelve frames are 1.5 s, three times the length of the clip, so a repeated event would have
    // had time to show.
    f.Frames(12);  // long past the clip's end
    EXPECT_EQ(f.log->received, std::vector<std::string>{"Fire"}) << "once, not again after";
    EXPECT_EQ(f.animator->CurrentState(), "idle");
}

TEST(Animator, ATriggerWithNoTransitionWaitsUntilOneUsesItOrItIsReset) {
    auto c = MouseController();
    c->AddState("walk", Clip(1, true)).OnTrigger("walk", "stop", "idle").OnTrigger("idle", "go", "walk");
    Fixture f(c);
    // The trigger is not thrown away: it stays set until a state with a matching transition is
    // entered.
    f.animator->SetTrigger("stop");  // idle has no "stop" transition
    f.Frames(2);
    EXPECT_EQ(f.animator->CurrentState(), "idle");
    f.animator->SetTrigger("go");
    // Two frames leave room for both moves, idle to walk by "go" and walk to idle by the older
    // "stop".
    f.Frames(2);
    EXPECT_EQ(f.animator->CurrentState(), "idle") << "the waiting trigger took walk straight back";

    f.animator->SetTrigger("stop");
    // The same order as above but for this reset, so walk now has no trigger waiting and is kept.
    f.animator->ResetTrigger("stop");
    f.animator->SetTrigger("go");
    f.Frames(2);
    EXPECT_EQ(f.animator->CurrentState(), "walk");
}

TEST(Animator, BoolAndIntConditionsAndAnyState) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("closed", Clip(1, true)).AddState("open", Clip(1, true)).AddState("broken", Clip(1, true));
    // Both conditions must hold. An integer never set counts as 0, so "up" alone does not open it.
    c->AddTransition({"closed", "open", {{"up", ConditionMode::IsTrue}, {"level", ConditionMode::Greater, 2}}});
    c->AddTransition({"open", "closed", {{"up", ConditionMode::IsFalse}}});
    c->AddTransition({kAnyState, "broken", {{"level", ConditionMode::Equals, 9}}});
    Fixture f(c);

    f.animator->SetBool("up", true);
    f.Frames(1);
    EXPECT_EQ(f.animator->CurrentState(), "closed") << "level 0 is not above 2";
    f.animator->SetInteger("level", 3);
    f.Frames(1);
    EXPECT_EQ(f.animator->CurrentState(), "open");
    f.animator->SetBool("up", false);
    f.Frames(1);
    EXPECT_EQ(f.animator->CurrentState(), "closed");
    // "up" is false here, so the transition to open cannot apply and the one from any state is
    // what takes it to broken.
    f.animator->SetInteger("level", 9);
    f.Frames(1);
    EXPECT_EQ(f.animator->CurrentState(), "broken");
}

TEST(Animator, LoopingClipSendsItsEventEveryPassAndPosesWithinTheClip) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("run", Clip(0.5f, true, {{0, "Run", ""}}));
    Fixture f(c);
    f.Frames(8);  // 1 s: passes starting at 0, 0.5 and 1.0
    // The event sits at time 0, so it must be sent on the first pass as well as after each wrap.
    // The third comes from the pass that begins exactly at 1.0 s.
    EXPECT_EQ(f.log->received.size(), 3u);
    EXPECT_GE(f.object->transform().localPosition.x, 0);
    // The pose writes the clip time into x. The end itself is excluded: a time of 0.5 has to wrap
    // to 0.
    EXPECT_LT(f.object->transform().localPosition.x, 0.5f);
}

TEST(Animator, PlayJumpsAtOnceAndUnknownNamesChangeNothing) {
    Fixture f(MouseController());
    SetStderrLogging(false);
    // No tick runs in this test, so the state change has to come from Play itself.
    f.animator->Play("fire");
    EXPECT_EQ(f.animator->CurrentState(), "fire");
    EXPECT_EQ(f.animator->StateTime(), 0);
    f.animator->Play("nowhere");
    f.animator->SetTrigger("nothing");
    // Using a parameter as the wrong type must leave it alone, which is why the trigger is still
    // unset below.
    f.animator->SetBool("shoot", true);  // a trigger, not a bool
    SetStderrLogging(true);
    EXPECT_EQ(f.animator->CurrentState(), "fire");
    EXPECT_FALSE(f.animator->IsTriggerSet("shoot"));
}

TEST(Animator, AnEventThatChangesStateEndsTheOldClipsEvents) {
    auto c = std::make_shared<AnimatorController>();
    c->AddState("a", Clip(1, false, {{0.1f, "first", ""}, {0.2f, "second", ""}})).AddState("b", Clip(1, true));
    Fixture f(c);
    struct Jumper : Component, AnimationEventReceiver {
        void OnAnimationEvent(const AnimationEvent& e) override {
            // Changes the state from inside the event callback, while the old clip's events are
            // still being handled.
            if (e.function == "first") GetComponent<Animator>()->Play("b");
        }
    };
    f.object->AddComponent<Jumper>();
    // Three frames are 0.375 s, past both events of clip a, so "second" would be in the log if a
    // had gone on.
    f.Frames(3);
    EXPECT_EQ(f.log->received, std::vector<std::string>{"first"});
    EXPECT_EQ(f.animator->CurrentState(), "b");
}
