#pragma once
// Receives the window's and the operating system's lifecycle events as Input reads them.
namespace engine {

class LifecycleListener {
public:
    virtual ~LifecycleListener() = default;
    virtual void OnFocusChanged(bool /*focused*/) {}
    // Minimised or sent to the background: paused; restored or back in front: resumed.
    virtual void OnPauseChanged(bool /*paused*/) {}
    // The window was closed or the system asked the app to quit.
    virtual void OnQuitRequested() {}
};

}  // namespace engine
