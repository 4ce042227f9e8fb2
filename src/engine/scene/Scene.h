#pragma once
// Owns every GameObject and runs the frame:
// input -> fixed steps (FixedUpdate, physics, contacts) -> Start/Update -> sequences waiting
// for a frame or for time -> tweens -> render -> end-of-frame sequences -> deferred destroys.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Time.h"
#include "engine/sequence/Sequencer.h"

namespace engine {

class TweenManager;

// A platform facility that takes part in the frame (input, physics, renderer).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void OnFrameBegin() {}             // before the fixed steps: poll input
    virtual void OnFixedStep(float /*dt*/) {}  // after the components' FixedUpdate
    // After the frame's logic, before any system renders. stepFraction: how far the frame's
    // time has gone past the last fixed step, in steps (0 up to 1).
    virtual void OnBeforeRender(float /*stepFraction*/) {}
    virtual void OnRender() {}
    virtual void OnSceneUnloaded() {}
};

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The most recently made scene that is still alive.
    static Scene* Current() { return current_; }

    Time time;
    Sequencer& Sequences() { return *sequencer_; }
    TweenManager& Tweens() { return *tweens_; }

    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // By the template's registered path; nullptr (and a log line) when there is none.
    GameObject* Instantiate(const std::string& path, Transform* parent = nullptr);
    // Takes effect at the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Callbacks run and references empty at once; memory goes after the frame.
    void DestroyImmediate(GameObject* object);
    // Destroys every object not marked DontDestroyOnLoad, at once.
    void UnloadScene();

    // Active objects only, like the game's lookups.
    GameObject* Find(const std::string& name) const;
    GameObject* FindWithTag(const std::string& tag) const;
    std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (auto& o : objects_)
            if (!o->destroyPending_ && (includeInactive || o->activeInHierarchy_))
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& o : objects_)
            if (!o->destroyPending_ && (includeInactive || o->activeInHierarchy_)) o->AppendComponents(out);
        return out;
    }
    std::vector<GameObject*> Roots() const;
    // Live objects: destroyed ones are not counted, though their memory stays until the frame ends.
    size_t ObjectCount() const {
        return std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return !o->destroyPending_; });
    }

    void AddSystem(FrameSystem* system);
    void RemoveSystem(FrameSystem* system);
    template <class T>
    T* System() const {
        for (FrameSystem* s : systems_)
            if (auto* t = dynamic_cast<T*>(s)) return t;
        return nullptr;
    }

    // One whole frame of unscaledDt seconds.
    void Tick(float unscaledDt);

    // App lifecycle, forwarded to every active component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    void SendApplicationQuit();

    // Lets a builder make a tree whose components wake only once the whole tree exists.
    void BeginConstruction();
    void EndConstruction();

private:
    friend class GameObject;
    friend class Component;

    void Register(Component* component);
    void RunFixedStep();
    void RunStarts();
    void RunUpdates();
    void FlushDestroys();
    void FreeDestroyed();
    void DestroyTree(GameObject* object);
    void CallDestroy(Component* component);
    template <class F>
    void ForEachActiveComponent(F f);

    static Scene* current_;
    Scene* previous_ = nullptr;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;  // update order; nullptr holes until compacted
    std::vector<Component*> startQueue_;
    std::vector<GameObject*> constructing_;
    std::vector<Ref<GameObject>> pendingObjects_;
    std::vector<Ref<Component>> pendingComponents_;
    std::vector<FrameSystem*> systems_;
    std::unique_ptr<Sequencer> sequencer_;
    std::unique_ptr<TweenManager> tweens_;
    double accumulator_ = 0;
    int constructionDepth_ = 0;
    bool hasHoles_ = false;
};

// The scene of the object, for code that only has a component.
inline Scene& Component::scene() const { return gameObject_->scene(); }

}  // namespace engine
