/*
 * Tests ObjectPool, which makes objects ahead from named templates, keeps the idle ones as
 * children of its own inactive object and hands them out by name. GetObject moves an idle object
 * under the given parent, or builds a new one when the queue is empty, and SawnObject puts one
 * back. The tests follow this through child counts, parents and the identity of the objects.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/ObjectPool.h"

using namespace foundation;

using namespace engine;

namespace {
struct Coin : Component {};

class PoolTest : public testing::Test {
protected:
    // The library is static and outlives a single test, so registering once for the suite is
    // enough.
    static void SetUpTestSuite() {
        PrefabLibrary::Register("Pool/Coin", {"Coin", [](GameObject& root) { root.AddComponent<Coin>(); }});
        // Stars carry a Coin as well, so the Get helper works for both names.
        PrefabLibrary::Register("Pool/Star", {"Star", [](GameObject& root) { root.AddComponent<Coin>(); }});
    }
    void SetUp() override {
        pool = scene.CreateObject("Pools")->AddComponent<ObjectPool>();
        pool->PoolInfoList = {{"Pool/Coin", 3}, {"Pool/Star", 2}};
        pool->Init();
        parent = &scene.CreateObject("Level")->transform();
        // The offset makes a kept local position differ from a kept world position.
        parent->localPosition = {10, 0};
    }
    Coin* Get(const std::string& name) { return pool->GetObject<Coin>(name, parent); }

    Scene scene;
    ObjectPool* pool = nullptr;
    Transform* parent = nullptr;
};
}  // namespace

TEST_F(PoolTest, InitMakesEachQueueOnceAndHidesThePool) {
    // Three coins and two stars give five children: indexes 0 to 2 are coins, 3 and 4 are stars.
    EXPECT_EQ(pool->transform().ChildCount(), 5);
    EXPECT_FALSE(pool->gameObject()->ActiveSelf());
    EXPECT_EQ(pool->transform().GetChild(0)->gameObject()->Name(), "Pool/Coin");
    EXPECT_EQ(pool->transform().GetChild(4)->gameObject()->Name(), "Pool/Star");
    // Filling the queues again would make ten children.
    pool->Init();
    pool->InitPool();
    EXPECT_EQ(pool->transform().ChildCount(), 5);
}

TEST_F(PoolTest, GetObjectTakesOldestIdleThenMakesNewOnes) {
    std::vector<GameObject*> idleCoins;
    // The coins are noted before the first is taken, because taking one moves it away and shifts
    // the indexes of the rest.
    for (int i = 0; i < 3; ++i) idleCoins.push_back(pool->transform().GetChild(i)->gameObject());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Get("Pool/Coin")->gameObject(), idleCoins[i]);
    EXPECT_EQ(pool->transform().ChildCount(), 2);  // the stars stay

    Coin* fresh = Get("Pool/Coin");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->transform().Parent(), parent);
    EXPECT_EQ(fresh->transform().Position(), (Vec2{10, 0}));  // local placement kept
    EXPECT_EQ(fresh->gameObject()->Name(), "Pool/Coin");
    // Three coins made ahead and the new one.
    EXPECT_EQ(parent->ChildCount(), 4);
}

TEST_F(PoolTest, GivenBackObjectComesOutFirstAndStaysInactive) {
    // A queue is first in, first out: drain the three coins made ahead first.
    for (int i = 0; i < 3; ++i) Get("Pool/Coin");
    // The queue is empty by now, so this is a fourth, newly built coin.
    GameObject* used = Get("Pool/Coin")->gameObject();
    pool->SawnObject(used, "Pool/Coin");
    EXPECT_FALSE(used->ActiveSelf());
    EXPECT_EQ(used->transform().Parent(), &pool->transform());

    Coin* again = Get("Pool/Coin");
    EXPECT_EQ(again->gameObject(), used);
    // GetObject does not switch a returned object on again; a caller that needs it active has to
    // do that.
    EXPECT_FALSE(used->ActiveSelf());
}

TEST_F(PoolTest, SawnObjectWithoutQueueDestroys) {
    Ref<GameObject> stray = scene.CreateObject("Stray");
    pool->SawnObject(stray.Get(), "Pool/Unknown");
    // The object is gone only after a tick, and the Ref then compares equal to null.
    scene.Tick(0.016f);
    EXPECT_EQ(stray, nullptr);
}

TEST_F(PoolTest, MissingTemplateLogsAndGivesNothing) {
    std::vector<std::string> errors;
    SetStderrLogging(false);
    int sink = AddLogSink([&](LogLevel level, const std::string& line) {
        if (level == LogLevel::Error) errors.push_back(line);
    });
    EXPECT_EQ(Get("Pool/Missing"), nullptr);
    RemoveLogSink(sink);
    SetStderrLogging(true);
    EXPECT_EQ(errors, (std::vector<std::string>{"[Zentrik]Pool has no template named Pool/Missing"}));
}
