/*
 * Checks the small record of currency and ads flag: comparing it with a server copy, storing it as
 * JSON, and recovering from text that does not parse. SyncWithData puts values straight into the
 * object, while LoadLocal and SaveLocal go through the store.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "progress/SaveGameData.h"
#include "support/LogCapture.h"

using namespace progress;

TEST(SaveGameDataTest, ConflictWhenCurrencyOrAdsFlagDiffers) {
    struct Case {
        SyncGameData local, server;
        bool conflict;
    } const cases[] = {
        {{10, false}, {10, false}, false}, {{10, true}, {10, true}, false},  {{10, false}, {10, true}, true},
        {{10, true}, {10, false}, true},   {{10, false}, {11, false}, true},
    };
    for (const auto& c : cases) {
        // A new object per case, so only the values synced here count.
        SaveGameData save;
        save.SyncWithData(c.local);
        EXPECT_EQ(save.IsConflictWith(c.server), c.conflict) << c.local.Currency << c.local.IsAdsTurnOff;
    }
}

using SaveGameDataStoreTest = StoreFixture;

TEST_F(SaveGameDataStoreTest, LocalRecordRoundTripsInItsStoredForm) {
    SaveGameData save;
    save.LoadLocal();
    EXPECT_EQ(save.GetJSON(), R"({"Currency":0,"IsAdsTurnOff":false})");
    save.AddCurrency(25);
    save.TurnOffAds();
    save.SaveLocal();
    EXPECT_EQ(store.GetString("SAVE_GAME_DATA"), R"({"Currency":25,"IsAdsTurnOff":true})");

    SaveGameData reloaded;
    reloaded.LoadLocal();
    EXPECT_EQ(reloaded.Currency(), 25);
    EXPECT_TRUE(reloaded.IsAdsTurnOff());
}

TEST_F(SaveGameDataStoreTest, UnparsableLocalRecordStartsFreshAndIsKeptAside) {
    testsupport::LogCapture log;
    store.SetString("SAVE_GAME_DATA", R"({"Currency":12,)");
    SaveGameData save;
    // Values other than the defaults go in first, so the zero and false below prove that the
    // failed load resets the object.
    save.SyncWithData({5, true});
    save.LoadLocal();
    EXPECT_EQ(save.Currency(), 0);
    EXPECT_FALSE(save.IsAdsTurnOff());
    // This overwrites the main key, yet the unreadable text must survive under the other one.
    save.SaveLocal();
    EXPECT_EQ(store.GetString("SAVE_GAME_DATA_CORRUPT"), R"({"Currency":12,)");
    EXPECT_EQ(log.ErrorsContaining("SAVE_GAME_DATA_CORRUPT"), 1);
}

TEST(SaveGameDataTest, AddingCurrencyStopsAtTheIntRange) {
    SaveGameData save;
    save.SyncWithData({2'000'000'000, false});
    // The true sum of 4,000,000,000 does not fit an int, so the amount stops at the largest int.
    save.AddCurrency(2'000'000'000);
    EXPECT_EQ(save.Currency(), 2'147'483'647);
}
