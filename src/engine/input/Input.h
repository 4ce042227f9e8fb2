#pragma once
// The frame's input: mouse and touch as one primary pointer, keyboard keys and typed text.
// Events (from SDL through PollEvents, or injected by a scripted run) queue up between frames
// and are applied in OnFrameBegin. A frame applies at most one pointer press or release and
// one change per key: a later one (and what follows it for the same pointer or key) waits for
// the next frame, so a press and its release are never seen in the same frame and "down",
// "held", "up" read the same in scripted and live runs.
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Scene.h"

namespace engine {

class LifecycleListener;

using KeyCode = int32_t;  // an SDL keycode

// The keycode of a key name as SDL spells it ("Escape", "Return", "A", "Backspace");
// 0 for a name SDL does not know.
KeyCode KeyFromName(std::string_view name);

class Input final : public FrameSystem {
public:
    // Applies the queued events to this frame's state, then calls the frame listeners.
    void OnFrameBegin() override;
    // Called every frame right after the input is applied (the UI dispatches its events
    // there, so it never runs on last frame's input whatever the systems' order).
    int AddFrameListener(std::function<void()> listener);
    void RemoveFrameListener(int id);

    // Reads every pending SDL event into the queue; window and app events go to the listener
    // at once. Call once per frame before Scene::Tick, only when SDL video is running.
    void PollEvents();
    // Sleeps until an SDL event comes or `milliseconds` pass, then reads what came as
    // PollEvents does; true when something came.
    bool WaitEvents(int milliseconds);
    // Whether the window has events that PollEvents has not read yet.
    bool EventsArrived() const;
    void SetLifecycleListener(LifecycleListener* listener) { lifecycle_ = listener; }
    // Events queued and not yet applied to a frame.
    bool HasPendingEvents() const { return !queue_.empty(); }

    // Primary pointer. Position in screen pixels, origin top left, y down.
    bool PointerDown() const { return pointerDown_; }  // pressed this frame
    bool PointerHeld() const { return pointerHeld_; }  // pressed now, the press frame included
    bool PointerUp() const { return pointerUp_; }      // released this frame
    Vec2 PointerPosition() const { return pointer_; }
    Vec2 PointerWorldPosition() const { return screenToWorld_ ? screenToWorld_(pointer_) : pointer_; }
    // The camera's mapping from screen pixels to world units; identity when unset.
    void SetScreenToWorld(std::function<Vec2(Vec2)> screenToWorld) { screenToWorld_ = std::move(screenToWorld); }

    bool KeyDown(KeyCode key) const { return keysDown_.count(key) > 0; }
    bool KeyHeld(KeyCode key) const { return keysHeld_.count(key) > 0; }
    bool KeyUp(KeyCode key) const { return keysUp_.count(key) > 0; }
    bool KeyDown(std::string_view name) const { return KeyDown(KeyFromName(name)); }
    bool KeyHeld(std::string_view name) const { return KeyHeld(KeyFromName(name)); }
    bool KeyUp(std::string_view name) const { return KeyUp(KeyFromName(name)); }
    // Escape on a desktop, the system back button on a phone.
    bool BackPressed() const;

    // Mouse wheel notches this frame, positive away from the user.
    float WheelDelta() const { return wheel_; }

    // UTF-8 text typed this frame.
    const std::string& TextTyped() const { return text_; }
    // Asks the platform for text events (and an on-screen keyboard where there is one).
    void SetTextInputActive(bool active);

    // Scripted input, in screen pixels. Takes effect from the next frame on.
    void InjectPointerDown(Vec2 screen);
    void InjectPointerMove(Vec2 screen);
    void InjectPointerUp(Vec2 screen);
    void InjectPointerUp();  // where the pointer is
    // A press and release of the key: down in the next frame, up in the one after.
    void InjectKey(std::string_view name);
    void InjectKeyDown(std::string_view name);
    void InjectKeyUp(std::string_view name);
    void InjectText(std::string utf8);

private:
    struct Event {
        enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Text, Wheel };
        Kind kind;
        Vec2 position{};
        KeyCode key = 0;
        std::string text;
        float wheel = 0;
    };
    void Queue(Event event);
    void QueueKey(Event::Kind kind, std::string_view name);
    void ReadSdlEvent(const void* sdlEvent);
    void NotifyFocus(bool focused);
    void NotifyPause(bool paused);  // only on a change
    void NotifyQuit();
    // The pointer, a key, or none: events of one channel keep their order.
    static std::optional<KeyCode> Channel(const Event& event);
    // Applies the event unless it is a second change of the same thing this frame.
    bool Apply(const Event& event);

    std::deque<Event> queue_;
    std::vector<std::pair<int, std::function<void()>>> frameListeners_;
    int nextListenerId_ = 1;
    LifecycleListener* lifecycle_ = nullptr;
    std::function<Vec2(Vec2)> screenToWorld_;

    Vec2 pointer_{};
    bool pointerDown_ = false, pointerHeld_ = false, pointerUp_ = false;
    // Which device owns the press: the mouse, or one finger (others are ignored meanwhile).
    int64_t pressOwner_ = -1;
    bool paused_ = false;

    std::unordered_set<KeyCode> keysDown_, keysHeld_, keysUp_;
    std::string text_;
    float wheel_ = 0;
};

}  // namespace engine
