/*
 * Tests OfflineData, a set of static calls that read and write whatever KeyValueStore was last
 * passed to Use. The fixture opens a store in a temporary directory and installs it for one test.
 * Bools are kept as ints, writes with an empty key are refused with an error line, and without a
 * store reads return the caller's default.
 */
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <optional>

#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace foundation;

using foundation::OfflineData;
using testsupport::LogCapture;

namespace {
class OfflineDataTest : public ::testing::Test {
protected:
    OfflineDataTest() : store(dir / "prefs.db") { OfflineData::Use(&store); }
    // The body runs before the members are destroyed, so OfflineData lets go of the store while it
    // still exists.
    ~OfflineDataTest() override { OfflineData::Use(nullptr); }

    // Keep dir above store: members are built in this order, so the directory exists when the
    // store opens, and it is removed after the store is gone.
    testsupport::TempDir dir;
    engine::KeyValueStore store;
};
}  // namespace

TEST_F(OfflineDataTest, GetBoolIsTrueOnlyForAStoredOne) {
    struct Case {
        // An empty optional means the key is never written, which is the one case where the
        // default decides. A stored 2 or -1 reads as false even with a default of true.
        std::optional<int> stored;
        bool defaultValue;
        bool expected;
    } const cases[] = {
        {2, true, false},  {1, false, true},           {0, true, false},
        {-1, true, false}, {std::nullopt, true, true}, {std::nullopt, false, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
        // The store lasts through the loop, so each row needs its own key; with a shared one the
        // missing rows would find an earlier value.
        const std::string key = "flag" + std::to_string(i);
        if (c.stored) OfflineData::SetInt(key, *c.stored);
        EXPECT_EQ(OfflineData::GetBool(key, c.defaultValue), c.expected);
    }
}

TEST_F(OfflineDataTest, BoolsAreStoredAsOneAndZero) {
    OfflineData::SetBool("IsMusicOn", true);
    // The default is the opposite of the expected value here and below, so the result can only
    // come from the store.
    EXPECT_EQ(OfflineData::GetInt("IsMusicOn", 0), 1);
    OfflineData::SetBool("IsMusicOn", false);
    EXPECT_EQ(OfflineData::GetInt("IsMusicOn", 1), 0);
    EXPECT_FALSE(OfflineData::GetBool("IsMusicOn", true));
}

TEST_F(OfflineDataTest, ValuesPassThroughToTheStore) {
    OfflineData::SetFloat("f", 2.5f);
    OfflineData::SetString("CFGID", "NORMAL_MODE");
    EXPECT_TRUE(OfflineData::ContainsKey("CFGID"));
    EXPECT_FALSE(OfflineData::ContainsKey("ZKUID"));
    EXPECT_EQ(OfflineData::GetFloat("f", 0), 2.5f);
    EXPECT_EQ(OfflineData::GetString("CFGID", "localConfig"), "NORMAL_MODE");
    EXPECT_EQ(OfflineData::GetString("ZKUID", "localConfig"), "localConfig");
}

TEST_F(OfflineDataTest, EmptyKeyIsRefusedWithAnErrorLine) {
    struct Case {
        std::function<void()> set;
        const char* line;
    } const cases[] = {
        {[] { OfflineData::SetFloat("", 1); }, "[Zentrik]ZentrikOfflineData - SetFloat: Key can't null"},
        {[] { OfflineData::SetString("", "v"); }, "[Zentrik]ZentrikOfflineData - SetString: Key can't null"},
        {[] { OfflineData::SetInt("", 1); }, "[Zentrik]ZentrikOfflineData - SetInt: Key can't null"},
        {[] { OfflineData::SetBool("", true); }, "[Zentrik]ZentrikOfflineData - SetBool: Key can't null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // A new capture on each turn keeps the count of one to the setter under test.
        LogCapture log;
        c.set();
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].first, engine::LogLevel::Error);
        EXPECT_EQ(log.lines[0].second, c.line);
        EXPECT_FALSE(store.Contains(""));
    }
    // Reading with an empty key is allowed and gives the default.
    EXPECT_EQ(OfflineData::GetInt("", 4), 4);
}

TEST(OfflineDataWithoutStore, ActsAsAnEmptyStoreAndLogsOnce) {
    OfflineData::Use(nullptr);
    LogCapture log;
    OfflineData::SetInt("k", 1);
    EXPECT_EQ(OfflineData::GetInt("k", 5), 5);
    EXPECT_FALSE(OfflineData::ContainsKey("k"));
    EXPECT_TRUE(OfflineData::GetBool("k", true));
    EXPECT_EQ(log.ErrorsContaining("no store set"), 1);
    // Four calls were made without a store, yet the whole log holds one line.
    EXPECT_EQ(log.lines.size(), 1u);
}
