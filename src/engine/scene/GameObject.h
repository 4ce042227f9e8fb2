/*
 * Owns an object's components and answers typed searches over them, on the object itself, down
 * through its children or up through its parents. Searches match with dynamic_cast, so asking for
 * a base class or an interface finds whatever derives from it. They skip components marked
 * destroyed, which stay in the list until the scene sweeps them. AddComponent hands a new
 * component to Attach, which may run its first callbacks before returning.
 */
#pragma once
// A named, tagged node of the scene: a Transform, a layer, an active flag, and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    GameObject(Scene* scene, std::string name);
    ~GameObject() override;

    const std::string& Name() const override { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::string tag = "Untagged";
    int layer = 0;
    bool CompareTag(const std::string& t) const { return tag == t; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Survives Scene::UnloadScene. Applies to the root of this object's hierarchy.
    void DontDestroyOnLoad();
    bool Persistent() const { return persistent_; }
    bool DestroyPending() const { return destroyPending_; }

    // On an active object Awake and OnEnable have already run when the pointer comes back, so
    // values they need must go in through the constructor arguments. On an inactive object, or one
    // still under construction, the caller can set fields first.
    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        AppendComponents(out);
        return out;
    }
    // GetComponents into a list the caller keeps, for searches over many objects.
    template <class T>
    void AppendComponents(std::vector<T*>& out) const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    }
    // Searches this object and its descendants, depth first.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object has no active descendants, so the whole branch can be skipped.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.Children())
            if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        // Starts at this object itself and ignores whether the objects on the way are active.
        for (const Transform* t = &transform_; t; t = t->Parent())
            if (T* c = t->gameObject()->GetComponent<T>()) return c;
        return nullptr;
    }
    // May still hold destroyed components, and adding one can reallocate the vector: walk it by
    // index if callbacks can run meanwhile.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        AppendComponents(out);
        for (Transform* child : transform_.Children()) child->gameObject()->CollectInChildren(out, includeInactive);
    }
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();
    // Brings activeInHierarchy in line with the parents, running Awake/OnEnable/OnDisable.
    void RefreshActive();

    Scene* scene_;
    std::string name_;
    // Held by value, so a Transform pointer is good for exactly as long as its object's memory.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    // What SetActive asked for; activeInHierarchy_ also needs an active parent.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set by the scene once construction ends
    bool persistent_ = false;
    // Set by DestroyTree for a whole tree and never cleared; RefreshActive keeps such an object
    // inactive.
    bool destroyPending_ = false;
};

// Defined here because Component.h only forward declares GameObject, and the call needs the full
// type.
template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

}  // namespace engine
