// The tracking queue: every event stamped and kept in order, bounded.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "services/TrackingManager.h"
#include "support/TempDir.h"

using namespace foundation;
using namespace services;

using services::TrackingManager;

// Members are built in declaration order, so the folder exists before the store opens its file in
// it. The destructor body runs before the members are destroyed, so the shared storage lets go of
// the store while it is still alive.
class TrackingQueueTest : public ::testing::Test {
protected:
    TrackingQueueTest() : store(dir / "prefs.db") { foundation::OfflineData::Use(&store); }
    ~TrackingQueueTest() override { foundation::OfflineData::Use(nullptr); }

    testsupport::TempDir dir;
    engine::KeyValueStore store;
};

TEST_F(TrackingQueueTest, EventsAreStampedAndKeptInOrder) {
    store.SetString("CFGID", "cfg-7");
    // The scene is created before the manager is first asked for, and it outlives all use of it in
    // the test.
    engine::Scene scene;
    TrackingManager* tracking = TrackingManager::Instance();
    ASSERT_NE(tracking, nullptr);
    tracking->SendEvent("level_attempts_3");
    tracking->SendEvent("REWARDED_AVAILABILITY", "True");
    EXPECT_EQ(tracking->QueuedEventNames(), (std::vector<std::string>{"level_attempts_3", "REWARDED_AVAILABILITY"}));

    // These references point into the queue itself, so no further event may be sent while they are
    // in use.
    const auto& first = tracking->GetQueue().front();
    const auto& second = tracking->GetQueue().back();
    EXPECT_EQ(first.eventValue, "");
    EXPECT_EQ(second.eventValue, "True");
    EXPECT_EQ(first.cfgId, "cfg-7");
    // The length of a UUID in text form: 32 hexadecimal digits and 4 hyphens. The check below
    // requires the digits to be lower case.
    EXPECT_EQ(first.id.size(), 36u);
    EXPECT_EQ(first.id, second.id);  // one visit
    EXPECT_EQ(first.id.find_first_of("ABCDEF"), std::string::npos);
    EXPECT_GT(first.timeInMs, 1'600'000'000'000);  // ms since 1970, not seconds
    EXPECT_LE(first.timeInMs, second.timeInMs);
}

TEST_F(TrackingQueueTest, WithoutAStoredConfigurationTheLocalOneIsStamped) {
    engine::Scene scene;
    TrackingManager::Instance()->SendEvent("open");
    EXPECT_EQ(TrackingManager::Instance()->GetQueue().front().cfgId, "localConfig");
}

TEST_F(TrackingQueueTest, TheQueueKeepsTheNewest3000) {
    engine::Scene scene;
    TrackingManager* tracking = TrackingManager::Instance();
    // The bound is inclusive, so 3001 events are sent, named 0 to 3000. One too many pushes out
    // the oldest, which leaves 1 at the front and 3000 at the back.
    for (int i = 0; i <= TrackingManager::MAX_QUEUE; ++i) tracking->SendEvent(std::to_string(i));
    ASSERT_EQ(tracking->GetQueue().size(), 3000u);
    EXPECT_EQ(tracking->GetQueue().front().eventName, "1");
    EXPECT_EQ(tracking->GetQueue().back().eventName, "3000");
}
