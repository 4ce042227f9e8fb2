/*
 * Turns SDL events and injected ones into pointer, key, text and wheel state that holds still for
 * a frame. Both sources only append to queue_; OnFrameBegin clears the one-frame state, then Apply
 * takes what fits and the rest stays queued in order. Window and app events skip the queue and
 * reach the lifecycle listener while SDL is being read. Which device owns the press is settled at
 * reading time through pressOwner_, whereas the held flags change only when events are applied.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <optional>

#include "engine/input/LifecycleListener.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// Input.h starts pressOwner_ at a literal -1, so that initialiser and this constant must change
// together.
constexpr int64_t kNoOwner = -1;
constexpr int64_t kMouseOwner = -2;      // finger ids are never negative here: SDL counts from 0
constexpr KeyCode kPointerChannel = -1;  // key codes are never negative

// How a window's units map to its renderer's pixels, which the game's screen is in: one to one
// on a desktop window, a device ratio more where the window is high-DPI (the browser on a phone).
struct PixelMapping {
    float width = 0, height = 0;  // the window, in its units
    float scaleX = 1, scaleY = 1;
};

PixelMapping MappingOf(Uint32 windowID) {
    SDL_Window* window = SDL_GetWindowFromID(windowID);
    if (!window) window = SDL_GetMouseFocus();
    PixelMapping m;
    // With no window the size stays 0 and the scale 1: mouse positions pass through unscaled,
    // while finger positions come out as (0, 0).
    if (!window) return m;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    m.width = float(w);
    m.height = float(h);
    int pw = 0, ph = 0;
    SDL_Renderer* renderer = SDL_GetRenderer(window);
    // The size checks prevent a division by zero, and a failed query leaves the scale at one to
    // one. A window 400 units wide with 800 pixels of output gets scaleX 2.
    if (renderer && w > 0 && h > 0 && SDL_GetRendererOutputSize(renderer, &pw, &ph) == 0 && pw > 0 && ph > 0) {
        m.scaleX = float(pw) / float(w);
        m.scaleY = float(ph) / float(h);
    }
    return m;
}

Vec2 MouseToPixels(Uint32 windowID, int x, int y) {
    PixelMapping m = MappingOf(windowID);
    return {float(x) * m.scaleX, float(y) * m.scaleY};
}

// Fingers come as fractions of the window.
Vec2 FingerToPixels(const SDL_TouchFingerEvent& finger) {
    PixelMapping m = MappingOf(finger.windowID);
    // A fraction becomes window units first, then pixels: x 0.5 in a window 400 units wide at
    // scale 2 is pixel 400.
    return {finger.x * m.width * m.scaleX, finger.y * m.height * m.scaleY};
}
}  // namespace

KeyCode KeyFromName(std::string_view name) {
    // SDL needs a terminated string; key names are short.
    std::string terminated(name);
    return SDL_GetKeyFromName(terminated.c_str());
}

bool Input::BackPressed() const { return KeyDown(SDLK_ESCAPE) || KeyDown(SDLK_AC_BACK); }

void Input::Queue(Event event) { queue_.push_back(std::move(event)); }

void Input::QueueKey(Event::Kind kind, std::string_view name) {
    KeyCode key = KeyFromName(name);
    if (key == SDLK_UNKNOWN) {
        Log(LogLevel::Warning, "input: unknown key name \"" + std::string(name) + "\" ignored");
        return;
    }
    Queue({kind, {}, key, {}});
}

void Input::InjectPointerDown(Vec2 screen) { Queue({Event::Kind::PointerDown, screen, 0, {}}); }
void Input::InjectPointerMove(Vec2 screen) { Queue({Event::Kind::PointerMove, screen, 0, {}}); }
void Input::InjectPointerUp(Vec2 screen) { Queue({Event::Kind::PointerUp, screen, 0, {}}); }

void Input::InjectPointerUp() {
    // Where the pointer will be once the events before this one are applied.
    Vec2 at = pointer_;
    // The last queued pointer position wins: after moves to (5, 5) and (9, 9) the release lands on
    // (9, 9), even if neither has been applied yet.
    for (const Event& e : queue_)
        if (e.kind == Event::Kind::PointerDown || e.kind == Event::Kind::PointerMove ||
            e.kind == Event::Kind::PointerUp)
            at = e.position;
    InjectPointerUp(at);
}

// Both events are queued at once; Apply splits them by refusing the release while the key's press
// is in keysDown_. If the key is already held, the press leaves no mark and the release goes
// through in the same frame.
void Input::InjectKey(std::string_view name) {
    InjectKeyDown(name);
    InjectKeyUp(name);
}
void Input::InjectKeyDown(std::string_view name) { QueueKey(Event::Kind::KeyDown, name); }
void Input::InjectKeyUp(std::string_view name) { QueueKey(Event::Kind::KeyUp, name); }
void Input::InjectText(std::string utf8) { Queue({Event::Kind::Text, {}, 0, std::move(utf8)}); }

std::optional<KeyCode> Input::Channel(const Event& e) {
    switch (e.kind) {
        case Event::Kind::PointerDown:
        case Event::Kind::PointerMove:
        case Event::Kind::PointerUp:
            return kPointerChannel;
        case Event::Kind::KeyDown:
        case Event::Kind::KeyUp:
            return e.key;
        default:
            return std::nullopt;  // text and the wheel never wait
    }
}

void Input::OnFrameBegin() {
    // Held flags and the pointer position carry over; only the one-frame state is reset. This must
    // come before the queue is walked, since Apply reads these marks to decide what has to wait.
    pointerDown_ = pointerUp_ = false;
    keysDown_.clear();
    keysUp_.clear();
    text_.clear();
    wheel_ = 0;
    // An event that must wait holds back the later events of its own pointer or key only.
    std::unordered_set<KeyCode> waiting;  // key codes, and kPointerChannel
    // With A down, A up, B down, A down queued, this frame applies A down and B down. A up goes in
    // the next frame, and the second A down in the one after that.
    for (auto it = queue_.begin(); it != queue_.end();) {
        std::optional<KeyCode> channel = Channel(*it);
        // The waiting test must come before Apply: a move queued behind a refused release would
        // otherwise shift pointer_ ahead of its turn.
        if ((channel && waiting.count(*channel)) || !Apply(*it)) {
            if (channel) waiting.insert(*channel);
            ++it;
        } else {
            it = queue_.erase(it);
        }
    }
    // A listener may add or remove listeners: one removed meanwhile is not called.
    auto listeners = frameListeners_;
    // The loop runs over a copy because a callback that edits frameListeners_ would invalidate
    // iterators into it. A listener added meanwhile is first called in the next frame.
    for (auto& entry : listeners)
        if (std::any_of(frameListeners_.begin(), frameListeners_.end(),
                        [&](const auto& l) { return l.first == entry.first; }))
            entry.second();
}

// Ids count up and are not handed out again on removal, so an old id cannot remove a newer
// listener.
int Input::AddFrameListener(std::function<void()> listener) {
    frameListeners_.emplace_back(nextListenerId_, std::move(listener));
    return nextListenerId_++;
}

void Input::RemoveFrameListener(int id) {
    std::erase_if(frameListeners_, [id](const auto& entry) { return entry.first == id; });
}

// False means "leave it queued", not failure. Events that change nothing, such as a release with
// no press, still return true so that they leave the queue.
bool Input::Apply(const Event& e) {
    using K = Event::Kind;
    switch (e.kind) {
        case K::PointerDown:
            // Either mark blocks a press, so a release followed quickly by a new press is spread
            // over two frames as well.
            if (pointerDown_ || pointerUp_) return false;
            pointer_ = e.position;
            // A press while the pointer is already held, say an injected one during a live one,
            // moves the pointer but gives no second "down".
            if (!pointerHeld_) pointerDown_ = pointerHeld_ = true;
            return true;
        case K::PointerUp:
            if (pointerDown_ || pointerUp_) return false;
            pointer_ = e.position;
            if (pointerHeld_) {
                pointerHeld_ = false;
                pointerUp_ = true;
            }
            return true;
        case K::PointerMove:
            pointer_ = e.position;
            return true;
        case K::KeyDown:
            if (keysDown_.count(e.key) || keysUp_.count(e.key)) return false;
            // insert reports whether the key was new, so a press of a held key is used up without
            // a second "down".
            if (keysHeld_.insert(e.key).second) keysDown_.insert(e.key);
            return true;
        case K::KeyUp:
            if (keysDown_.count(e.key) || keysUp_.count(e.key)) return false;
            // erase returns 0 for a key that was not held, so a stray release gives no "up".
            if (keysHeld_.erase(e.key)) keysUp_.insert(e.key);
            return true;
        case K::Text:
            text_ += e.text;
            return true;
        case K::Wheel:
            // Several wheel events in one frame add up: 0.5 and 0.25 give 0.75.
            wheel_ += e.wheel;
            return true;
    }
    return true;
}

void Input::SetTextInputActive(bool active) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;  // headless: text is injected
    if (active)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Input::NotifyFocus(bool focused) {
    if (lifecycle_) lifecycle_->OnFocusChanged(focused);
}

void Input::NotifyPause(bool paused) {
    if (paused == paused_) return;
    // Recorded even without a listener, and before the call. A listener set later hears only of
    // the next change, not the current state.
    paused_ = paused;
    if (lifecycle_) lifecycle_->OnPauseChanged(paused);
}

void Input::NotifyQuit() {
    if (lifecycle_) lifecycle_->OnQuitRequested();
}

void Input::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) ReadSdlEvent(&event);
}

bool Input::WaitEvents(int milliseconds) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, milliseconds)) return false;
    // The wait has already taken this event off SDL's queue, so it must be read here, before
    // PollEvents drains the rest, or it would be lost or out of order.
    ReadSdlEvent(&event);
    PollEvents();
    return true;
}

bool Input::EventsArrived() const { return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT); }

void Input::ReadSdlEvent(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    using K = Event::Kind;
    switch (e.type) {
        // The mouse and the first finger down are one pointer; SDL's mouse events made from
        // touches are skipped so a tap does not count twice.
        case SDL_MOUSEBUTTONDOWN:
            // A press while a finger owns the pointer is dropped, and its release then fails the
            // owner test below, so no half of a click gets queued.
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID && pressOwner_ == kNoOwner) {
                pressOwner_ = kMouseOwner;
                Queue({K::PointerDown, MouseToPixels(e.button.windowID, e.button.x, e.button.y), 0, {}});
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID &&
                pressOwner_ == kMouseOwner) {
                pressOwner_ = kNoOwner;
                Queue({K::PointerUp, MouseToPixels(e.button.windowID, e.button.x, e.button.y), 0, {}});
            }
            break;
        case SDL_MOUSEMOTION:
            // The mouse may move the pointer with no button down, but not while a finger owns the
            // press.
            if (e.motion.which != SDL_TOUCH_MOUSEID && (pressOwner_ == kNoOwner || pressOwner_ == kMouseOwner))
                Queue({K::PointerMove, MouseToPixels(e.motion.windowID, e.motion.x, e.motion.y), 0, {}});
            break;
        case SDL_FINGERDOWN:
            if (pressOwner_ == kNoOwner) {
                pressOwner_ = e.tfinger.fingerId;
                Queue({K::PointerDown, FingerToPixels(e.tfinger), 0, {}});
            }
            break;
        case SDL_FINGERMOTION:
            if (pressOwner_ == e.tfinger.fingerId) Queue({K::PointerMove, FingerToPixels(e.tfinger), 0, {}});
            break;
        case SDL_FINGERUP:
            // Only the owning finger ends the press. If finger 3 goes down, then 4 goes down and
            // up, then 3 lifts, the queue gets one press and one release.
            if (pressOwner_ == e.tfinger.fingerId) {
                pressOwner_ = kNoOwner;
                Queue({K::PointerUp, FingerToPixels(e.tfinger), 0, {}});
            }
            break;
        case SDL_KEYDOWN:
            // Repeats would give no new "down" for a held key, but one arriving in the press frame
            // would wait in the queue and hold back the key's release.
            if (!e.key.repeat) Queue({K::KeyDown, {}, e.key.keysym.sym, {}});
            break;
        case SDL_KEYUP:
            Queue({K::KeyUp, {}, e.key.keysym.sym, {}});
            break;
        case SDL_MOUSEWHEEL: {
            float notches = e.wheel.preciseY;
            // SDL reverses the sign for flipped scrolling, so negating restores the usual
            // direction: a flipped -1 counts as +1. Values can be fractions of a notch.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            Event wheel{K::Wheel, {}, 0, {}};
            wheel.wheel = notches;
            Queue(std::move(wheel));
            break;
        }
        case SDL_TEXTINPUT:
            Queue({K::Text, {}, 0, e.text.text});
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    NotifyFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    NotifyFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    NotifyPause(true);
                    break;
                // Also sent after un-maximising: NotifyPause only reports a change.
                case SDL_WINDOWEVENT_RESTORED:
                    NotifyPause(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    // By default SDL also sends SDL_QUIT when the last window closes, so
                    // OnQuitRequested can be called twice for one close.
                    NotifyQuit();
                    break;
                default:
                    break;
            }
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            // Shares paused_ with the minimise event, so if both arrive for one switch the
            // listener is told once.
            NotifyPause(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            NotifyPause(false);
            break;
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            NotifyQuit();
            break;
        default:
            break;
    }
}

}  // namespace engine
