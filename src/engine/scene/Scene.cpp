/*
 * Runs the frame and carries objects and components from creation to release. Register puts a
 * component in behaviours_ and startQueue_; RunStarts gives it Start once it is active, and from
 * then on the fixed and frame passes call it while its flags allow. Destruction has two stages:
 * DestroyTree and CallDestroy run the callbacks and empty the Refs, while FreeDestroyed gives back
 * memory as the last act of Tick. Between the two, raw pointers in the lists stay readable, so
 * loops test flags and walk by index.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Head of a list of live scenes, newest first, linked through previous_. With A, B and C made in
// that order, ending B links C to A, and ending C then makes A current.
Scene* Scene::current_ = nullptr;

// Members initialise in declaration order: time exists before the sequencer and tweens that take
// it, and previous_ reads current_ before the body replaces it.
Scene::Scene()
    : previous_(current_),
      sequencer_(std::make_unique<Sequencer>(time)),
      tweens_(std::make_unique<TweenManager>(time)) {
    current_ = this;
}

Scene::~Scene() {
    tweens_->CancelAll();
    sequencer_->StopAll();
    // OnDestroy may create objects, so this repeats until none are left. Objects destroyed earlier
    // but not yet swept are not roots; if only those remain, the break leaves them to the vector's
    // destructor.
    while (!objects_.empty()) {
        std::vector<GameObject*> roots = Roots();
        if (roots.empty()) break;
        for (GameObject* r : roots) DestroyTree(r);
        objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyPending_; }),
                       objects_.end());
    }
    // Out of the chain of live scenes, wherever this one is in it: scenes may end in any order.
    for (Scene** link = &current_; *link; link = &(*link)->previous_)
        if (*link == this) {
            *link = previous_;
            break;
        }
}

void Scene::Register(Component* component) {
    behaviours_.push_back(component);
    startQueue_.push_back(component);
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(this, std::move(name)));
    GameObject* o = objects_.back().get();
    // Must come before the parent or active state is set, or RefreshActive would wake the object
    // at once.
    if (constructionDepth_ > 0) constructing_.push_back(o);
    if (parent)
        o->transform_.SetParent(parent, false);  // also refreshes the active state
    else
        o->RefreshActive();
    return o;
}

void Scene::BeginConstruction() { ++constructionDepth_; }

void Scene::EndConstruction() {
    // Only the outermost call wakes anything, so a prefab that instantiates others wakes together
    // with them. A surplus call is ignored.
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
    std::vector<GameObject*> built;
    // Taken out first, since an Awake below may start a construction of its own and add to
    // constructing_. An empty list also stops RefreshActive from holding these objects back.
    built.swap(constructing_);
    for (GameObject* o : built)
        if (!o->destroyPending_) o->RefreshActive();
}

GameObject* Scene::Instantiate(const Prefab& prefab, Transform* parent) {
    BeginConstruction();
    GameObject* root = CreateObject(prefab.name, parent);
    if (prefab.build) prefab.build(*root);
    // Renamed before EndConstruction, so at the outermost level Awake already sees "Coin(Clone)",
    // while build still saw "Coin".
    root->SetName(prefab.name + "(Clone)");
    EndConstruction();
    return root;
}

GameObject* Scene::Instantiate(const std::string& path, Transform* parent) {
    const Prefab* prefab = PrefabLibrary::Find(path);
    if (!prefab) {
        Log(LogLevel::Error, "no template named " + path);
        return nullptr;
    }
    return Instantiate(*prefab, parent);
}

void Scene::Destroy(GameObject* object) {
    if (!object || object->destroyPending_) return;
    // Queued as a Ref: if the object is queued twice, or dies with its parent first, the entry is
    // empty when FlushDestroys reaches it.
    pendingObjects_.emplace_back(object);
}

void Scene::Destroy(Component* component) {
    if (!component || component->destroyed_) return;
    pendingComponents_.emplace_back(component);
}

void Scene::CallDestroy(Component* c) {
    if (c->destroyed_) return;
    if (c->onEnableCalled_) {
        c->onEnableCalled_ = false;
        c->OnDisable();
    }
    sequencer_->StopAllOwnedBy(c);
    // Set before OnDestroy, so a destroy request made from inside it returns at once.
    c->destroyed_ = true;
    // A component that never woke gets no OnDestroy either.
    if (c->awoken_) c->OnDestroy();
    // Released last, so Refs to the component still resolve inside its own OnDestroy.
    c->ReleaseHandle();
    hasHoles_ = true;
}

// Marks the tree, runs OnDisable and OnDestroy, and detaches it; memory goes at the next sweep.
void Scene::DestroyTree(GameObject* object) {
    if (object->destroyPending_) return;
    std::vector<GameObject*> tree{object};
    for (size_t i = 0; i < tree.size(); ++i)
        for (Transform* child : tree[i]->transform_.Children()) tree.push_back(child->gameObject());
    // The whole tree is marked before any callback runs: none of it can be reactivated or moved to
    // another parent, and a component added to it meanwhile is destroyed by Attach.
    for (GameObject* o : tree) o->destroyPending_ = true;
    for (GameObject* o : tree) {
        o->activeInHierarchy_ = false;
        for (size_t i = 0; i < o->components_.size(); ++i) CallDestroy(o->components_[i].get());
    }
    tweens_->CancelTargetsOf(tree);
    // Only the top is cut loose; the links inside the dying tree stay as they are.
    object->transform_.DetachFromParent();
    // Refs to the tree's objects hold until all of its callbacks are done.
    for (GameObject* o : tree) o->ReleaseHandle();
    hasHoles_ = true;
}

// Objects destroyed earlier with Destroy still wait for the end of the frame.
void Scene::DestroyImmediate(GameObject* object) {
    if (object) DestroyTree(object);
}

void Scene::UnloadScene() {
    // Roots returns a copy, so the callbacks may create or destroy objects during the loop. Roots
    // they create are not visited.
    for (GameObject* root : Roots())
        if (!root->persistent_) DestroyTree(root);
    for (FrameSystem* s : systems_) s->OnSceneUnloaded();
}

void Scene::FlushDestroys() {
    // Destroying runs callbacks that may destroy more: loop until nothing is pending.
    while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
        // Moved out because callbacks may queue more destroys, which would disturb a loop over the
        // member lists.
        auto objects = std::move(pendingObjects_);
        auto components = std::move(pendingComponents_);
        pendingObjects_.clear();
        pendingComponents_.clear();
        // Objects go first; a queued component that belonged to one of them then has an empty Ref
        // and is skipped.
        for (auto& ref : objects)
            if (GameObject* o = ref.Get()) DestroyTree(o);
        for (auto& ref : components)
            if (Component* c = ref.Get()) CallDestroy(c);
    }
}

// Only at the end of a frame: any callback, inside a frame or not, may still be running on
// an object destroyed under it.
void Scene::FreeDestroyed() {
    if (!hasHoles_) return;
    hasHoles_ = false;
    auto dead = [](Component* c) { return c->destroyed_; };
    // The raw pointer lists are compacted before the components are freed, since the test reads
    // destroyed_ through the pointer.
    behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), dead), behaviours_.end());
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), dead), startQueue_.end());
    for (auto& o : objects_) {
        auto& cs = o->components_;
        cs.erase(std::remove_if(cs.begin(), cs.end(), [](auto& c) { return c->destroyed_; }), cs.end());
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](auto& o) { return o->destroyPending_; }),
                   objects_.end());
}

GameObject* Scene::Find(const std::string& name) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyPending_ && o->name_ == name) return o.get();
    return nullptr;
}

GameObject* Scene::FindWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyPending_ && o->tag == tag) return o.get();
    return nullptr;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(const std::string& tag) const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && !o->destroyPending_ && o->tag == tag) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    for (auto& o : objects_)
        if (!o->transform_.Parent() && !o->destroyPending_) out.push_back(o.get());
    return out;
}

void Scene::AddSystem(FrameSystem* system) {
    // Systems are called in the order they were added, and adding one twice has no effect. The
    // scene does not own them.
    if (std::find(systems_.begin(), systems_.end(), system) == systems_.end()) systems_.push_back(system);
}

void Scene::RemoveSystem(FrameSystem* system) {
    systems_.erase(std::remove(systems_.begin(), systems_.end(), system), systems_.end());
}

void Scene::RunFixedStep() {
    time.deltaTime = time.fixedDeltaTime;
    // Components added during the pass lie past count and wait; the list cannot shrink here, as
    // only FreeDestroyed compacts it.
    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = behaviours_[i];
        // Same test as IsActiveAndEnabled, spelled out so it inlines: this runs for every behaviour.
        if (c->started_ && c->enabled_ && !c->destroyed_ && c->gameObject_->activeInHierarchy_) c->FixedUpdate();
    }
    for (FrameSystem* s : systems_) s->OnFixedStep(time.fixedDeltaTime);
    // Advanced last, so callbacks see the time at which the step begins.
    time.fixedTime += time.fixedDeltaTime;
}

void Scene::RunStarts() {
    // A Start may add components; they start in this pass too, before any Update.
    for (size_t i = 0; i < startQueue_.size(); ++i) {
        Component* c = startQueue_[i];
        if (!c->started_ && c->IsActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    // Components that are inactive or disabled stay queued and get their Start in a later pass.
    startQueue_.erase(std::remove_if(startQueue_.begin(), startQueue_.end(), [](Component* c) { return c->started_; }),
                      startQueue_.end());
}

void Scene::RunUpdates() {
    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = behaviours_[i];
        if (c->started_ && c->enabled_ && !c->destroyed_ && c->gameObject_->activeInHierarchy_) c->Update();
    }
}

void Scene::Tick(float unscaledDt) {
    // With timeScale 1 and nothing accumulated, a 2 s stall adds 2 to unscaledTime but 1/3 to
    // time. That gives 16 steps of 0.02 and leaves about 0.0133, a stepFraction of about 0.67.
    float dt = std::min(unscaledDt, time.maximumDeltaTime);
    ++time.frameCount;
    time.unscaledDeltaTime = unscaledDt;
    time.unscaledTime += unscaledDt;
    float scaled = dt * time.timeScale;
    time.time += scaled;

    for (FrameSystem* s : systems_) s->OnFrameBegin();

    RunStarts();  // Start comes before a component's first FixedUpdate too
    accumulator_ += scaled;
    // The small tolerance lets a step run when rounding leaves the sum a hair short of it. The
    // remainder can then be slightly negative, which the clamp on stepFraction absorbs.
    while (accumulator_ + 1e-7 >= time.fixedDeltaTime) {
        accumulator_ -= time.fixedDeltaTime;
        RunFixedStep();
    }
    // The fixed steps left their own length in deltaTime, so the frame's value is set after them.
    time.deltaTime = scaled;

    // Catches components added or enabled during the fixed steps, so they can get their first
    // Update this frame.
    RunStarts();
    RunUpdates();
    sequencer_->ResumeFrame();
    tweens_->Update(time);
    float stepFraction = std::clamp(float(accumulator_ / time.fixedDeltaTime), 0.f, 1.f);
    for (FrameSystem* s : systems_) s->OnBeforeRender(stepFraction);
    for (FrameSystem* s : systems_) s->OnRender();
    sequencer_->ResumeEndOfFrame();
    FlushDestroys();
    FreeDestroyed();
}

template <class F>
void Scene::ForEachActiveComponent(F f) {
    // started_ is not tested, so an app callback can reach a component before its Start.
    size_t count = behaviours_.size();
    for (size_t i = 0; i < count; ++i)
        if (behaviours_[i]->IsActiveAndEnabled()) f(behaviours_[i]);
}

void Scene::SendApplicationPause(bool paused) {
    ForEachActiveComponent([&](Component* c) { c->OnApplicationPause(paused); });
}

void Scene::SendApplicationFocus(bool focused) {
    ForEachActiveComponent([&](Component* c) { c->OnApplicationFocus(focused); });
}

void Scene::SendApplicationQuit() {
    ForEachActiveComponent([](Component* c) { c->OnApplicationQuit(); });
}

}  // namespace engine
