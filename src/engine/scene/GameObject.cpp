/*
 * Decides when components receive Awake, OnEnable and OnDisable as their object gains components,
 * changes parent or turns on and off. SetActive and OnParentChanged lead to RefreshActive, which
 * fires callbacks only where the object's effective state changes, then visits the children.
 * Attach covers a component added to an object that is already active. The flags awoken_ and
 * onEnableCalled_ are set before the callback they record, so code re-entered from it does not run
 * it twice.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene* scene, std::string name) : scene_(scene), name_(std::move(name)), transform_(this) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::DontDestroyOnLoad() {
    GameObject* root = this;
    while (root->transform_.Parent()) root = root->transform_.Parent()->gameObject();
    // UnloadScene looks at this flag on roots alone, so marking a child would not save it.
    root->persistent_ = true;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->gameObject_ = this;
    components_.push_back(std::move(component));
    scene_->Register(c);
    // Added from a callback of this object's destruction: it goes with the object.
    if (destroyPending_) return scene_->CallDestroy(c);
    if (!activeInHierarchy_) return;
    c->awoken_ = true;
    c->Awake();
    // Awake may have disabled the component, turned the object off, or switched it off and on, in
    // which case RefreshActive has already called OnEnable.
    if (c->enabled_ && activeInHierarchy_ && !c->destroyed_ && !c->onEnableCalled_) {
        c->onEnableCalled_ = true;
        c->OnEnable();
    }
}

void GameObject::OnParentChanged() {
    // Put under an object on its way out: it goes with it rather than outlive its parent.
    if (const Transform* parent = transform_.Parent(); parent && parent->gameObject()->destroyPending_)
        return scene_->DestroyTree(this);
    RefreshActive();
}

void GameObject::RefreshActive() {
    // Objects in constructing_ are held inactive until EndConstruction takes them off the list;
    // the depth test spares the search at other times.
    bool underConstruction =
        scene_->constructionDepth_ > 0 && !activeInHierarchy_ &&
        std::find(scene_->constructing_.begin(), scene_->constructing_.end(), this) != scene_->constructing_.end();
    const Transform* parent = transform_.Parent();
    bool should =
        activeSelf_ && !destroyPending_ && !underConstruction && (!parent || parent->gameObject()->activeInHierarchy_);
    if (should != activeInHierarchy_) {
        activeInHierarchy_ = should;
        // Index loops: a callback may add components.
        for (size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->destroyed_) continue;
            if (should) {
                if (!activeInHierarchy_) break;  // a callback turned us off again
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->Awake();
                }
                if (c->enabled_ && activeInHierarchy_ && !c->onEnableCalled_) {
                    c->onEnableCalled_ = true;
                    c->OnEnable();
                }
            } else if (c->onEnableCalled_) {
                c->onEnableCalled_ = false;
                c->OnDisable();
                // Comes after OnDisable, so a sequence started there is stopped too.
                scene_->Sequences().StopAllOwnedBy(c);
            }
        }
    }
    // Copy: a callback may reparent children.
    std::vector<Transform*> children = transform_.Children();
    // Parents settle first, because a child reads its parent's activeInHierarchy_.
    for (Transform* child : children) child->gameObject()->RefreshActive();
}

}  // namespace engine
