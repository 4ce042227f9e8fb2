/*
 * Tests a stack of screens: which steps StateMachine calls on them, in what order, and which
 * panels remain shown. The fixture pushes A, then B with suspend, and clears the record, so a test
 * starts with B above a suspended A and an empty list. Every RecordingScreen writes to that one
 * list, which puts the calls on different screens into a single sequence.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Scene.h"
#include "foundation/StateMachine.h"

using namespace foundation;

using namespace engine;

namespace {
// A screen that records each step it takes as "Name.step".
struct RecordingScreen : IState<RecordingScreen> {
    // MakeScreen sets this before the screen is pushed; Record uses it without a null check.
    std::vector<std::string>* steps = nullptr;
    void Record(const char* step) { steps->push_back(Name() + "." + step); }
    void onSuspend() override {
        Record("onSuspend");
        // Recording comes first, then the base does the usual work of the step, which the
        // IsAvailableInScene checks depend on.
        IState::onSuspend();
    }
    void onResume() override {
        Record("onResume");
        IState::onResume();
    }
    void onEnter() override {
        Record("onEnter");
        IState::onEnter();
    }
    void onExit() override {
        Record("onExit");
        IState::onExit();
    }
};

// A class of its own, so the screens of the other tests cannot fill its instance.
struct LonelyScreen : IState<LonelyScreen> {};

class StateMachineTest : public testing::Test {
protected:
    void SetUp() override {
        machine = scene.CreateObject("StateMachine")->AddComponent<StateMachine>();
        for (const char* name : {"A", "B", "C"}) screens.push_back(MakeScreen(name));
        machine->PushState(A());
        // With true the current screen is suspended before the new one enters; with false it is
        // left as it is.
        machine->PushState(B(), true);
        steps.clear();
    }
    RecordingScreen* MakeScreen(const std::string& name) {
        GameObject* object = scene.CreateObject(name);
        auto* screen = object->AddComponent<RecordingScreen>();
        screen->steps = &steps;
        screen->guiMain = scene.CreateObject(name + "Panel", &object->transform());
        return screen;
    }
    RecordingScreen* A() { return screens[0]; }
    RecordingScreen* B() { return screens[1]; }
    RecordingScreen* C() { return screens[2]; }

    // Declared before scene so that it is destroyed after the screens that point to it.
    std::vector<std::string> steps;
    Scene scene;
    StateMachine* machine = nullptr;
    std::vector<RecordingScreen*> screens;
};
}  // namespace

TEST_F(StateMachineTest, PushSuspendsTheCurrentScreen) {
    EXPECT_FALSE(A()->IsAvailableInScene());
    EXPECT_TRUE(B()->IsAvailableInScene());
    EXPECT_EQ(machine->Count(), 2);
    EXPECT_EQ(machine->CurrentState(), B());
}

TEST_F(StateMachineTest, EachOperationCallsItsStepsInOrder) {
    struct Case {
        const char* name;
        // IState<> is the common base the machine works with, whatever class a screen has.
        std::function<void(StateMachine&, IState<>* c)> operation;
        std::vector<std::string> steps;
        int count;
    };
    // The stack is A, B at the start. Switch empties it from the top, suspending and then exiting
    // each screen, and ends with C alone. Replace does this to B only, so A stays below and the
    // count is 2. Refresh also empties the stack but calls onExit without onSuspend.
    const Case cases[] = {
        {"push", [](StateMachine& m, IState<>* c) { m.PushState(c, true); }, {"B.onSuspend", "C.onEnter"}, 3},
        {"push over", [](StateMachine& m, IState<>* c) { m.PushState(c, false); }, {"C.onEnter"}, 3},
        {"pop", [](StateMachine& m, IState<>*) { m.PopState(); }, {"B.onExit", "A.onResume"}, 1},
        {"switch",
         [](StateMachine& m, IState<>* c) { m.SwitchState(c, true); },
         {"B.onSuspend", "B.onExit", "A.onSuspend", "A.onExit", "C.onEnter"},
         1},
        {"replace",
         [](StateMachine& m, IState<>* c) { m.ReplaceState(c); },
         {"B.onSuspend", "B.onExit", "C.onEnter"},
         2},
        {"refresh",
         [](StateMachine& m, IState<>* c) { m.RefreshWithState(c); },
         {"B.onExit", "A.onExit", "C.onEnter"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case left its own stack behind. Switching to A drops all of it, and pushing
        // B restores the starting position; the steps this takes are cleared before the operation
        // runs.
        machine->SwitchState(A());
        machine->PushState(B(), true);
        steps.clear();
        c.operation(*machine, C());
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(machine->Count(), c.count);
    }
}

TEST_F(StateMachineTest, PushWithoutSuspendKeepsTheOldPanelShown) {
    // B is not suspended, so both panels are shown at once.
    machine->PushState(C(), false);
    EXPECT_TRUE(B()->IsAvailableInScene());
    EXPECT_TRUE(C()->IsAvailableInScene());
}

TEST_F(StateMachineTest, PopShowsThePreviousScreenAgain) {
    machine->PopState();
    EXPECT_FALSE(B()->IsAvailableInScene());
    EXPECT_TRUE(A()->IsAvailableInScene());
    EXPECT_EQ(machine->CurrentState(), A());
}

TEST_F(StateMachineTest, EmptyStackPopsNothingAndHasNoCurrentState) {
    machine->PopState();
    // The stack held two screens, so it is empty after this; the third pop must neither fail nor
    // call a step.
    machine->PopState();
    steps.clear();
    machine->PopState();
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(machine->CurrentState(), nullptr);
    EXPECT_EQ(machine->Count(), 0);
}

TEST_F(StateMachineTest, DestroyedScreenIsPoppedWithoutBeingCalled) {
    // B is destroyed at once, without a tick, while the machine still has its entry. The pop has
    // to drop that entry without B.onExit and still resume A.
    scene.DestroyImmediate(B()->gameObject());
    machine->PopState();
    EXPECT_EQ(steps, (std::vector<std::string>{"A.onResume"}));
}

TEST(IStateInstance, EmptyBeforeCreationAndAfterDestruction) {
    Scene scene;
    EXPECT_EQ(LonelyScreen::Instance(), nullptr);
    GameObject* object = scene.CreateObject("Lonely");
    auto* screen = object->AddComponent<LonelyScreen>();
    // The instance is set as soon as the component is added, before any frame.
    EXPECT_EQ(LonelyScreen::Instance(), screen);
    scene.Destroy(object);
    scene.Tick(0.016f);
    EXPECT_EQ(LonelyScreen::Instance(), nullptr);
}
