#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

using namespace engine;

namespace {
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
}  // namespace

TEST(Scene, LifecycleRunsInOrderAndDestroyIsDeferred) {
    std::vector<std::string> log;  // outlives the scene, whose teardown still logs
    Scene scene;
    GameObject* a = scene.CreateObject("A");
    a->AddComponent<Recorder>(&log);
    EXPECT_EQ(log, (std::vector<std::string>{"A:Awake", "A:OnEnable"}));
    log.clear();
    scene.Tick(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"A:Start", "A:FixedUpdate", "A:Update"}));
    log.clear();

    Ref<GameObject> ref(a);
    scene.Destroy(a);
    EXPECT_TRUE(ref);  // still there until the frame ends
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
    for (int i = 0; i < 10; ++i) scene.CreateObject("B");
    EXPECT_TRUE(old == nullptr);
    EXPECT_TRUE(old == Ref<GameObject>());
}

TEST(Scene, UnloadKeepsPersistentRoots) {
    Scene scene;
    GameObject* keep = scene.CreateObject("Keep");
    GameObject* child = scene.CreateObject("KeepChild", &keep->transform());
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
    for (int i = 0; i < 60; ++i) scene.Tick(1.f / 60);
    EXPECT_EQ(steps(), 50);  // one second at 0.02 s a step
    log.clear();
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
    EXPECT_NEAR(child->transform().Position().x, 1, 1e-5);
    EXPECT_NEAR(child->transform().Position().y, 2, 1e-5);
    child->transform().SetParent(nullptr, true);
    EXPECT_NEAR(child->transform().localPosition.y, 2, 1e-5);
    EXPECT_NEAR(child->transform().localRotation, 90, 1e-5);
    EXPECT_NEAR(child->transform().localScale.x, 2, 1e-5);
}
