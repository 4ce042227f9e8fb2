/*
 * Covers four ways of keeping one instance per class: a plain object made on first access, a
 * component tied to its scene, a component that survives a scene unload, and one that also creates
 * itself when asked for. Once a component kind has its instance, a later copy destroys the object
 * it sits on, which shows after the next scene.Tick. The tests hold such copies in a Ref, which
 * turns null at that point, where a raw pointer would dangle.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/Singleton.h"
#include "foundation/SingletonMonoBehavior.h"
#include "foundation/SingletonPersistent.h"
#include "foundation/SingletonPersistentAutoCreate.h"

using namespace foundation;

using namespace engine;

namespace {
// Each test has its own classes: class-wide instances carry over between tests.
struct Counter : Singleton<Counter> {
    // One increment gives 42; if a later access made a second object, it would read 41 again.
    int value = 41;
};
// Passing the struct to its own base gives each class a separate instance.
struct SceneManager : SingletonMonoBehavior<SceneManager> {};
struct LevelService : SingletonMonoBehavior<LevelService> {};
struct PersistentService : SingletonPersistent<PersistentService> {};
struct AdService : SingletonPersistentAutoCreate<AdService> {};
struct DuplicatedService : SingletonPersistentAutoCreate<DuplicatedService> {};

// Collects error lines while alive, with stderr quiet.
struct ErrorLines {
    // This must stay above sink: the callback can write to it as soon as the sink is added, and
    // that happens before the constructor body runs.
    std::vector<std::string> lines;
    int sink = AddLogSink([this](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) lines.push_back(line);
    });
    ErrorLines() { SetStderrLogging(false); }
    ~ErrorLines() {
        RemoveLogSink(sink);
        SetStderrLogging(true);
    }
};
}  // namespace

TEST(Singleton, MadeOnceOnFirstAccess) {
    ASSERT_NE(Counter::Instance(), nullptr);
    Counter::Instance()->value++;
    EXPECT_EQ(Counter::Instance()->value, 42);
}

TEST(SingletonMonoBehavior, LaterCopyDestroysItsOwnObject) {
    Scene scene;
    auto* first = scene.CreateObject("First")->AddComponent<SceneManager>();
    Ref<GameObject> second = scene.CreateObject("Second");
    second->AddComponent<SceneManager>();
    scene.Tick(0.016f);
    EXPECT_EQ(second, nullptr);
    // The copy must also leave the instance alone when it goes.
    EXPECT_EQ(SceneManager::Instance(), first);
}

TEST(SingletonMonoBehavior, CopyInNextSceneTakesOverAfterUnload) {
    Scene scene;
    scene.CreateObject("Old")->AddComponent<LevelService>();
    scene.UnloadScene();
    // Unloading clears the instance without a tick; a stale pointer here would make the next
    // scene's service look like a later copy and destroy itself.
    EXPECT_EQ(LevelService::Instance(), nullptr);
    auto* next = scene.CreateObject("New")->AddComponent<LevelService>();
    EXPECT_EQ(LevelService::Instance(), next);
}

TEST(SingletonPersistent, DetachesSurvivesUnloadAndLaterCopyDestroysItself) {
    Scene scene;
    GameObject* holder = scene.CreateObject("Holder");
    // The service starts as a child of Holder and moves itself to the root when added, so it does
    // not share Holder's fate in the unload.
    auto* first = scene.CreateObject("Service", &holder->transform())->AddComponent<PersistentService>();
    EXPECT_EQ(first->transform().Parent(), nullptr);
    scene.UnloadScene();
    Ref<GameObject> copy = scene.CreateObject("Copy");
    copy->AddComponent<PersistentService>();
    scene.Tick(0.016f);
    EXPECT_EQ(copy, nullptr);
    // Checked with ASSERT because the next line uses first, which would be invalid had the unload
    // destroyed it.
    ASSERT_EQ(PersistentService::Instance(), first);
    EXPECT_EQ(scene.Find("Service"), first->gameObject());
}

TEST(SingletonPersistentAutoCreate, FirstAccessMakesAnObjectNamedAfterTheType) {
    Scene scene;
    // The scene holds no AdService yet, so this access has to create both the object and the
    // component.
    AdService* made = AdService::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->gameObject()->Name(), "AdService");
    EXPECT_EQ(AdService::Instance(), made);
    scene.UnloadScene();
    EXPECT_EQ(AdService::Instance(), made);

    Ref<GameObject> copy = scene.CreateObject("Copy");
    copy->AddComponent<AdService>();
    scene.Tick(0.016f);
    EXPECT_EQ(copy, nullptr);
}

TEST(SingletonPersistentAutoCreate, TakesTheFirstFoundAndReportsDuplicates) {
    // The collector is declared before the scene so that it listens from the start and is removed
    // last.
    ErrorLines errors;
    Scene scene;
    auto* first = scene.CreateObject("A")->AddComponent<DuplicatedService>();
    scene.CreateObject("B")->AddComponent<DuplicatedService>();
    EXPECT_EQ(DuplicatedService::Instance(), first);
    // Two copies give one line for the pair, not one for each.
    EXPECT_EQ(errors.lines,
              (std::vector<std::string>{"[Zentrik]There is more than one DuplicatedService in the scene."}));
}
