/*
 * Checks how a scene runs and ends its objects: callback order, deferred and immediate
 * destruction, weak references, activation, prefabs, unloading, fixed steps and transforms. Most
 * lifecycle tests attach a Recorder, drive the scene with Tick and compare the log it filled. Hook
 * instead runs an action from inside one chosen callback, which lets a test destroy or re-parent
 * objects while the scene is in the middle of calling them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {
// Appends the object's name and the callback to a log that the test owns. The name is read at each
// call, so a clone that was renamed before waking logs under its new name.
struct Recorder : Component {
    std::vector<std::string>* log;
    explicit Recorder(std::vector<std::string>* l) : log(l) {}
    void Awake() override { log->push_back(Name() + ":Awake"); }
    void OnEnable() override { log->push_back(Name() + ":OnEnable"); }
    void Start() override { log->push_back(Name() + ":Start"); }
    void Update() override { log->push_back(Name() + ":Update"); }
    void FixedUpdate() override { log->push_back(Name() + ":FixedUpdate"); }
    void OnDisable() override { log->push_back(Name() + ":OnDisable"); }
    void OnDestroy() override { log->push_back(Name() + ":OnDestroy"); }
};

struct Marker : Component {};

// Runs a hook from one of its callbacks.
struct Hook : Component {
    // The last value is OnDestroyed because an enumerator called OnDestroy would clash with the
    // method of that name in the same class.
    enum When { OnAwake, OnStart, OnQuit, OnDestroyed } when;
    std::function<void(Hook&)> action;
    Hook(When w, std::function<void(Hook&)> a) : when(w), action(std::move(a)) {}
    void Awake() override { Run(OnAwake); }
    void Start() override { Run(OnStart); }
    void OnApplicationQuit() override { Run(OnQuit); }
    void OnDestroy() override { Run(OnDestroyed); }
    // Each callback passes its own tag, and the action runs for the one tag chosen at
    // construction.
    void Run(When w) {
        if (w == when) action(*this);
    }
};
}  // namespace

TEST(Scene, LifecycleRunsInOrderAndDestroyIsDeferred) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    GameObject* a = scene.CreateObject("A");
    a->AddComponent<Recorder>(&log);
    EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "A:OnEnable"}));
    log.clear();
    // A frame of 0.02 s holds exactly one fixed step, so FixedUpdate runs once, after Start and
    // before Update.
    scene.Tick(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"A:Start", "A:FixedUpdate", "A:Update"}));
    log.clear();

    Ref<GameObject> ref(a);
    scene.Destroy(a);
    EXPECT_TRUE(ref);  // still there until the frame ends
    // One millisecond is too short for another fixed step, so no FixedUpdate is logged. The doomed
    // object still gets its Update before the end of the frame disables and destroys it.
    scene.Tick(0.001f);
    EXPECT_EQ(log, (std::vector<std::string>{"A:Update", "A:OnDisable", "A:OnDestroy"}));
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST(Scene, ActiveInHierarchyFollowsParents) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    GameObject* parent = scene.CreateObject("P");
    GameObject* child = scene.CreateObject("C", &parent->transform());
    child->AddComponent<Recorder>(&log);
    // The child's own flag stays true. It goes inactive through its parent, gets OnDisable for
    // that, and Find passes over it until the parent is active again.
    parent->SetActive(false);
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_FALSE(child->ActiveInHierarchy());
    EXPECT_EQ(log.back(), "C:OnDisable");
    EXPECT_EQ(scene.Find("C"), nullptr);
    parent->SetActive(true);
    EXPECT_EQ(log.back(), "C:OnEnable");
    EXPECT_EQ(scene.Find("C"), child);
}

TEST(Scene, InstantiateWakesTheWholeTreeAndNamesTheClone) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    // The builder runs while waking is held back, so a component's Awake can count on finding the
    // children and tag that are set after it was added.
    Prefab prefab{"Box", [&](GameObject& root) {
                      root.tag = "Obstacle";
                      root.AddComponent<Recorder>(&log);
                      GameObject* child = root.scene().CreateObject("Lid", &root.transform());
                      child->AddComponent<Marker>();
                      // Nothing wakes before the tree is complete.
                      EXPECT_TRUE(log.empty());
                  }};
    GameObject* copy = scene.Instantiate(prefab);
    EXPECT_EQ(copy->Name(), "Box(Clone)");
    EXPECT_EQ(log, (std::vector<std::string>{"Box(Clone):Awake", "Box(Clone):OnEnable"}));
    EXPECT_NE(copy->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(scene.FindWithTag("Obstacle"), copy);
    EXPECT_EQ(scene.FindObjectsOfType<Marker>().size(), 1u);
}

TEST(Scene, HandlesOfDestroyedObjectsStayEmptyWhenSlotsAreReused) {
    Scene scene;
    GameObject* a = scene.CreateObject("A");
    Ref<GameObject> old(a);
    Ref<Marker> marker(a->AddComponent<Marker>());
    scene.DestroyImmediate(a);
    EXPECT_TRUE(old == nullptr);
    EXPECT_TRUE(marker == nullptr);
    scene.Tick(0.01f);
    // Ten new objects give the freed slot every chance to be taken again. A handle that compared
    // slots alone would now point at one of them.
    for (int i = 0; i < 10; ++i) scene.CreateObject("B");
    EXPECT_TRUE(old == nullptr);
    EXPECT_TRUE(old == Ref<GameObject>());
}

TEST(Scene, UnloadKeepsPersistentRoots) {
    Scene scene;
    GameObject* keep = scene.CreateObject("Keep");
    GameObject* child = scene.CreateObject("KeepChild", &keep->transform());
    // Called on the child, yet its root must survive as well: persistence applies to the whole
    // tree, since a child cannot outlive its parent.
    child->DontDestroyOnLoad();
    scene.CreateObject("Drop");
    scene.UnloadScene();
    EXPECT_NE(scene.Find("Keep"), nullptr);
    EXPECT_NE(scene.Find("KeepChild"), nullptr);
    EXPECT_EQ(scene.Find("Drop"), nullptr);
}

TEST(Scene, FixedStepsFollowTheAccumulatorAndTimeScale) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    scene.CreateObject("A")->AddComponent<Recorder>(&log);
    auto steps = [&] { return std::count(log.begin(), log.end(), "A:FixedUpdate"); };
    // Sixty frames of 1/60 s do not line up with 0.02 s steps, so some frames run one step and
    // others none, with the remainder carried over.
    for (int i = 0; i < 60; ++i) scene.Tick(1.f / 60);
    EXPECT_EQ(steps(), 50);  // one second at 0.02 s a step
    log.clear();
    // With the scale at zero, scaled time stays at 1.0 and feeds no fixed steps, while unscaled
    // time goes on from 1.0 to 2.0.
    scene.time.timeScale = 0;
    for (int i = 0; i < 60; ++i) scene.Tick(1.f / 60);
    EXPECT_EQ(steps(), 0);
    EXPECT_NEAR(scene.time.unscaledTime, 2.0, 1e-4);
    EXPECT_NEAR(scene.time.time, 1.0, 1e-4);
}

TEST(Transform, WorldPlacementThroughRotatedScaledParents) {
    Scene scene;
    GameObject* parent = scene.CreateObject("P");
    parent->transform().localPosition = {1, 0};
    parent->transform().localRotation = 90;
    parent->transform().localScale = {2, 2};
    GameObject* child = scene.CreateObject("C", &parent->transform());
    child->transform().localPosition = {1, 0};
    // The child's (1, 0) is scaled to (2, 0), turned 90 degrees to (0, 2), then moved by the
    // parent's (1, 0) to (1, 2).
    EXPECT_NEAR(child->transform().Position().x, 1, 1e-5);
    EXPECT_NEAR(child->transform().Position().y, 2, 1e-5);
    // True keeps the world placement. With no parent left, the local values have to become the
    // world ones: y 2, rotation 90, scale 2.
    child->transform().SetParent(nullptr, true);
    EXPECT_NEAR(child->transform().localPosition.y, 2, 1e-5);
    EXPECT_NEAR(child->transform().localRotation, 90, 1e-5);
    EXPECT_NEAR(child->transform().localScale.x, 2, 1e-5);
}

// Destroying from inside a callback, outside a frame as well as in one, leaves the object that
// is running it in memory until the frame ends, and the scene goes on.
TEST(Scene, DestroyingFromInsideCallbacksIsSafeAtAnyTime) {
    struct Case {
        const char* name;
        Hook::When when;
        std::function<void(Hook&)> action;
    };
    const Case cases[] = {
        {"Awake destroys its object", Hook::OnAwake, [](Hook& h) { h.scene().DestroyImmediate(h.gameObject()); }},
        {"Start destroys its object", Hook::OnStart, [](Hook& h) { h.scene().DestroyImmediate(h.gameObject()); }},
        {"quit unloads the scene", Hook::OnQuit, [](Hook& h) { h.scene().UnloadScene(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        std::vector<Ref<Hook>> hooks;
        // In the Awake case the object is destroyed while AddComponent is still running, and the
        // reference is then built from the pointer that call returns.
        for (int i = 0; i < 3; ++i) hooks.emplace_back(scene.CreateObject("O")->AddComponent<Hook>(c.when, c.action));
        scene.Tick(0.02f);
        // Only the quit case still has live hooks here; the other two lost theirs during creation
        // or in the first Tick. The second Tick lets the deferred cleanup finish.
        scene.SendApplicationQuit();
        scene.Tick(0.02f);
        for (const Ref<Hook>& hook : hooks) EXPECT_FALSE(hook);
        EXPECT_EQ(scene.ObjectCount(), 0u);
    }
}

// What a destroy callback ties to a dying object goes with it, and nothing dying stays tied to a
// live object.
TEST(Scene, CallbacksDuringADestroyCannotTieLiveAndDeadObjects) {
    std::vector<std::string> log;
    Scene scene;
    GameObject* keeper = scene.CreateObject("Keeper");
    GameObject* parent = scene.CreateObject("P");
    GameObject* child = scene.CreateObject("C", &parent->transform());
    Ref<GameObject> madeUnderParent;
    // Runs while the parent's tree is being destroyed and tries three ties: a new component on the
    // dying parent, a new child under it, and the dying child moved under the live keeper.
    child->AddComponent<Hook>(Hook::OnDestroyed, [&](Hook& h) {
        parent->AddComponent<Recorder>(&log);
        madeUnderParent = scene.CreateObject("Late", &parent->transform());
        h.transform().SetParent(&keeper->transform());
    });
    scene.DestroyImmediate(parent);
    EXPECT_EQ(parent->GetComponent<Recorder>(), nullptr);
    EXPECT_FALSE(madeUnderParent);
    EXPECT_EQ(keeper->transform().ChildCount(), 0);
    scene.Tick(0.02f);
    scene.Tick(0.02f);
    EXPECT_TRUE(log.empty()) << "the added component never woke";
    EXPECT_EQ(keeper->transform().ChildCount(), 0);
    EXPECT_EQ(scene.ObjectCount(), 1u);
}

TEST(Scene, DestroyImmediateLeavesEarlierDestroysForTheEndOfTheFrame) {
    Scene scene;
    Ref<GameObject> later = scene.CreateObject("Later");
    GameObject* now = scene.CreateObject("Now");
    scene.Destroy(later.Get());
    scene.DestroyImmediate(now);
    EXPECT_TRUE(later);
    // The object awaiting its deferred destroy still counts; the one destroyed at once does not.
    EXPECT_EQ(scene.ObjectCount(), 1u);
    scene.Tick(0.02f);
    EXPECT_FALSE(later);
}

TEST(Scene, ObjectsDestroyedWhileATemplateIsBuiltNeverWake) {
    for (bool destroyRoot : {false, true}) {
        SCOPED_TRACE(destroyRoot ? "the root" : "a child");
        std::vector<std::string> log;
        Scene scene;
        Prefab prefab{"Box", [&](GameObject& root) {
                          root.AddComponent<Recorder>(&log);
                          GameObject* lid = root.scene().CreateObject("Lid", &root.transform());
                          lid->AddComponent<Recorder>(&log);
                          // Destroys part of the tree halfway through the build. Hinge is made
                          // afterwards, so it shows whether building goes on: it wakes normally
                          // when the lid was destroyed, and goes with the root when the root was.
                          root.scene().DestroyImmediate(destroyRoot ? &root : lid);
                          root.scene().CreateObject("Hinge", &root.transform())->AddComponent<Recorder>(&log);
                      }};
        Ref<GameObject> copy = scene.Instantiate(prefab);
        scene.Tick(0.02f);
        if (destroyRoot) {
            EXPECT_FALSE(copy);
            // Not even Hinge may log, although it was added after the root's destruction.
            EXPECT_TRUE(log.empty());
        } else {
            ASSERT_TRUE(copy);
            EXPECT_EQ(copy->transform().ChildCount(), 1);
            EXPECT_EQ(std::count(log.begin(), log.end(), "Lid:Awake"), 0);
            EXPECT_EQ(std::count(log.begin(), log.end(), "Hinge:Start"), 1);
        }
    }
}

TEST(Scene, CurrentIsTheNewestLiveSceneWhateverOrderScenesEndIn) {
    auto first = std::make_unique<Scene>();
    auto second = std::make_unique<Scene>();
    auto third = std::make_unique<Scene>();
    // The middle scene goes first, which must not change the current one. When the third ends, the
    // choice has to skip the dead second and fall back to the first.
    second.reset();
    EXPECT_EQ(Scene::Current(), third.get());
    third.reset();
    EXPECT_EQ(Scene::Current(), first.get());
    first.reset();
    EXPECT_EQ(Scene::Current(), nullptr);
}
