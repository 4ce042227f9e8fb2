#pragma once
// Full-screen UI states. IState<> is the base of every screen: it owns one root panel, shown
// on entering or resuming and hidden on suspending or leaving; screens extend the four steps.
// IState<T> adds the class-wide Instance of screen class T.
#include "engine/scene/GameObject.h"

namespace foundation {

template <class T = void>
class IState;

template <>
class IState<void> : public engine::Component {
public:
    engine::Ref<engine::GameObject> guiMain;

    // The panel and all its parents are active.
    bool IsAvailableInScene() const { return guiMain && guiMain->ActiveInHierarchy(); }

    virtual void onSuspend() { ShowPanel(false); }
    virtual void onResume() { ShowPanel(true); }
    virtual void onEnter() { ShowPanel(true); }
    virtual void onExit() { ShowPanel(false); }

private:
    void ShowPanel(bool shown) {
        if (guiMain) guiMain->SetActive(shown);
    }
};

template <class T>
class IState : public IState<void> {
public:
    // Empty before the screen exists and once it is destroyed or the app quits.
    static T* Instance() { return _instance.Get(); }

protected:
    // Derived screens that override these call them first.
    void Awake() override { _instance = GetComponent<T>(); }
    void OnApplicationQuit() override { _instance = nullptr; }

private:
    static inline engine::Ref<T> _instance;
};

}  // namespace foundation
