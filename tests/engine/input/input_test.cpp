/*
 * Checks how Input turns queued events into state that holds for one frame. Injected events wait
 * in a queue until OnFrameBegin applies them, while real SDL events must first be fetched with
 * PollEvents. Down, up and typed text last a single frame, whereas held lasts until the release.
 * The SDL tests push made-up events into SDL's own queue and also cover which device owns the
 * pointer and which window events reach the lifecycle listener.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/LifecycleListener.h"
#include "engine/platform/Log.h"

using namespace engine;

namespace {
// Comparing the three flags as one value also catches a flag that is set when it should not be.
// The expected values are written in the order down, held, up.
struct PointerState {
    bool down, held, up;
    bool operator==(const PointerState&) const = default;
};
PointerState Read(const Input& in) { return {in.PointerDown(), in.PointerHeld(), in.PointerUp()}; }
}  // namespace

TEST(Input, InjectedPointerIsDownHeldAndUpOnSuccessiveFrames) {
    Input in;
    in.InjectPointerDown({10, 20});
    in.InjectPointerMove({30, 40});
    in.InjectPointerUp({50, 60});  // queued together: the release waits for the next frame
    // This frame takes the press and the move, so the position is (30, 40). Keeping the release
    // for the next frame lets even a very quick tap be seen as down once.
    in.OnFrameBegin();
    EXPECT_EQ(Read(in), (PointerState{true, true, false}));
    EXPECT_EQ(in.PointerPosition(), Vec2(30, 40));
    in.OnFrameBegin();
    EXPECT_EQ(Read(in), (PointerState{false, false, true}));
    EXPECT_EQ(in.PointerPosition(), Vec2(50, 60));
    in.OnFrameBegin();
    EXPECT_EQ(Read(in), (PointerState{false, false, false}));
    in.InjectPointerDown({1, 1});
    in.OnFrameBegin();
    // The first of these two frames reports the press, the second only that it is still held.
    in.OnFrameBegin();
    EXPECT_EQ(Read(in), (PointerState{false, true, false}));  // held across frames
    in.InjectPointerUp();                                     // where the pointer is
    in.OnFrameBegin();
    EXPECT_EQ(Read(in), (PointerState{false, false, true}));
    EXPECT_EQ(in.PointerPosition(), Vec2(1, 1));
}

TEST(Input, WorldPositionGoesThroughTheCameraMapping) {
    Input in;
    in.InjectPointerDown({100, 200});
    in.OnFrameBegin();
    EXPECT_EQ(in.PointerWorldPosition(), Vec2(100, 200));
    // The mapping is applied when the position is asked for, so it takes effect without another
    // frame: (100, 200) becomes (10, -20).
    in.SetScreenToWorld([](Vec2 s) { return Vec2{s.x / 10, -s.y / 10}; });
    EXPECT_EQ(in.PointerWorldPosition(), Vec2(10, -20));
}

TEST(Input, InjectedKeyIsAPressThenARelease) {
    Input in;
    // One InjectKey call stands for a whole key stroke: the press shows in the next frame and the
    // release in the one after. Two keys can be pressed in the same frame.
    in.InjectKey("Escape");
    in.InjectKey("A");
    in.OnFrameBegin();
    EXPECT_TRUE(in.BackPressed());
    EXPECT_TRUE(in.KeyDown("Escape"));
    EXPECT_TRUE(in.KeyHeld(KeyFromName("Escape")));
    EXPECT_TRUE(in.KeyDown("a"));  // names are not case-sensitive for letters
    in.OnFrameBegin();
    EXPECT_FALSE(in.BackPressed());
    EXPECT_TRUE(in.KeyUp("Escape"));
    EXPECT_FALSE(in.KeyHeld("Escape"));
    in.OnFrameBegin();
    EXPECT_FALSE(in.KeyUp("Escape"));
    EXPECT_FALSE(in.KeyDown("Return"));
}

TEST(Input, UnknownKeyNamesAreIgnoredAndTextIsPerFrame) {
    Input in;
    SetStderrLogging(false);
    in.InjectKey("NoSuchKey");
    SetStderrLogging(true);
    in.InjectText("1");
    in.InjectText("\xE6\x98\x9F");  // 星
    // Text injected in several pieces before a frame is joined in order, and the next frame starts
    // empty.
    in.OnFrameBegin();
    EXPECT_EQ(in.TextTyped(), "1\xE6\x98\x9F");
    in.OnFrameBegin();
    EXPECT_EQ(in.TextTyped(), "");
}

TEST(Input, FrameListenersRunAfterTheInputIsApplied) {
    Input in;
    bool sawDown = false;
    // The listener reads PointerDown while the frame is beginning, so it would see false if
    // listeners ran before the queued press was applied.
    int id = in.AddFrameListener([&] { sawDown = in.PointerDown(); });
    in.InjectPointerDown({0, 0});
    in.OnFrameBegin();
    EXPECT_TRUE(sawDown);
    in.RemoveFrameListener(id);
    in.InjectPointerUp();
    in.InjectPointerDown({0, 0});
    in.OnFrameBegin();
    in.OnFrameBegin();
    EXPECT_TRUE(sawDown);  // no longer called

    // One listener removing another (its owner going away) in the same frame.
    int laterCalls = 0, later = 0;
    // The id is captured by reference because the second listener does not exist yet. When the
    // frame runs, the first listener removes the second, which then must not be called in that
    // same round.
    in.AddFrameListener([&] { in.RemoveFrameListener(later); });
    later = in.AddFrameListener([&] { ++laterCalls; });
    in.OnFrameBegin();
    EXPECT_EQ(laterCalls, 0);
}

// The SDL side, through SDL's event queue (the events subsystem needs no display).
class SdlInput : public ::testing::Test, public LifecycleListener {
protected:
    void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError(); }
    // Shutting SDL down also empties its event queue, so events left by one test cannot reach the
    // next.
    void TearDown() override { SDL_Quit(); }

    void OnFocusChanged(bool focused) override { log.push_back(focused ? "focus" : "blur"); }
    void OnPauseChanged(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
    void OnQuitRequested() override { log.push_back("quit"); }

    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    // The last argument names the mouse device. SDL_TOUCH_MOUSEID there marks an event that SDL
    // made out of a touch.
    static void Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        Push(e);
    }
    static void Finger(Uint32 type, SDL_FingerID id) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        Push(e);
    }
    static void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        Push(e);
    }
    // PollEvents has to come first: it moves SDL's events into the input, and OnFrameBegin then
    // applies them.
    void Frame() {
        input.PollEvents();
        input.OnFrameBegin();
    }

    Input input;
    std::vector<std::string> log;
};

TEST_F(SdlInput, MouseAndFingerShareOnePointerWithoutDoubleCounting) {
    Mouse(SDL_MOUSEBUTTONDOWN, 5, 6);
    Mouse(SDL_MOUSEBUTTONDOWN, 7, 8, SDL_TOUCH_MOUSEID);  // SDL's copy of a touch: skipped
    Finger(SDL_FINGERDOWN, 3);                            // the mouse owns the press
    Frame();
    EXPECT_TRUE(input.PointerDown());
    EXPECT_EQ(input.PointerPosition(), Vec2(5, 6));
    // Lifting a finger that does not own the press must not release the pointer that the mouse
    // still holds.
    Finger(SDL_FINGERUP, 3);
    Frame();
    EXPECT_TRUE(input.PointerHeld());
    Mouse(SDL_MOUSEBUTTONUP, 9, 9);
    Frame();
    EXPECT_TRUE(input.PointerUp());

    // With the mouse released, ownership is free again and the finger can take it.
    Finger(SDL_FINGERDOWN, 4);
    Frame();
    EXPECT_TRUE(input.PointerDown());
    Mouse(SDL_MOUSEBUTTONUP, 1, 1);  // not the owner
    Frame();
    EXPECT_TRUE(input.PointerHeld());
    Finger(SDL_FINGERUP, 4);
    Frame();
    EXPECT_TRUE(input.PointerUp());
}

TEST_F(SdlInput, WindowEventsReachTheLifecycleListener) {
    // The fixture is its own listener, so each callback adds one word to the log and the final
    // comparison checks order as well as number.
    input.SetLifecycleListener(this);
    Window(SDL_WINDOWEVENT_FOCUS_LOST);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_RESTORED);  // after un-maximising: not a resume
    Window(SDL_WINDOWEVENT_FOCUS_GAINED);
    Window(SDL_WINDOWEVENT_CLOSE);
    // Closing the window and SDL's quit event are reported separately, hence two "quit" entries at
    // the end.
    Push(SDL_Event{SDL_QUIT});
    Frame();
    EXPECT_EQ(log, (std::vector<std::string>{"blur", "pause", "resume", "focus", "quit", "quit"}));
}

TEST_F(SdlInput, EscapeKeyIsTheBackKey) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = SDLK_ESCAPE;
    Push(e);
    e.key.repeat = 1;  // auto-repeat is not a new press
    Push(e);
    Frame();
    EXPECT_TRUE(input.BackPressed());
    Frame();
    EXPECT_FALSE(input.BackPressed());
    // No key-up was pushed, so the key stays held after its one press frame is over.
    EXPECT_TRUE(input.KeyHeld("Escape"));
}
