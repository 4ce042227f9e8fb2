/*
 * Exercises the currency store from the encoded text on disk up to the amounts a screen reads.
 * SaveData and LoadData work on single entries, SetupCurrency copies the stored amounts into
 * currencyHandle, and GetCurrencyValue answers from there. Amounts are therefore saved before
 * SetupCurrency runs.
 */
#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "engine/scene/Scene.h"
#include "progress/CurrencyManager.h"
#include "support/LogCapture.h"

using namespace progress;

using progress::CurrencyEnum::Type;

namespace {
class CurrencyManagerTest : public StoreFixture {
protected:
    // The 18-byte key is a multiple of three, so its Base64 is the same 24 characters at the start
    // of both key and value.
    CurrencyManagerTest() : manager(CurrencyManager::Instance()) { manager->privateKey = "ABCDEFGHIJKLMNOPQR"; }

    engine::Scene scene;
    CurrencyManager* manager;
};
}  // namespace

TEST_F(CurrencyManagerTest, EntriesAreBase64OfPrefixAndNameOrAmount) {
    manager->SaveData("Stars", 1234);
    EXPECT_EQ(store.GetString("QUJDREVGR0hJSktMTU5PUFFSU3RhcnM="), "QUJDREVGR0hJSktMTU5PUFFSMTIzNA==");
    EXPECT_EQ(manager->LoadData("Stars"), 1234);
    EXPECT_EQ(manager->Decode(manager->Encode("Gems")), "Gems");
}

TEST_F(CurrencyManagerTest, SetupReadsTheStoredAmounts) {
    manager->SaveData("Stars", 12);
    manager->SaveData("BuyingStar", -5);
    manager->SetupCurrency();
    EXPECT_EQ(manager->GetCurrencyValue(Type::Stars), 12);
    EXPECT_EQ(manager->GetCurrencyValue(Type::Gems), 0);        // never stored
    EXPECT_EQ(manager->GetCurrencyValue(Type::BuyingStar), 0);  // negative shows as 0
    // The handle keeps the raw -5; only GetCurrencyValue turns it into 0.
    EXPECT_EQ(manager->currencyHandle->currencyInfo.at(Type::BuyingStar), -5);
}

TEST_F(CurrencyManagerTest, SetupAndSaveWriteTheirInformationLines) {
    manager->SaveData("Gems", 7);
    testsupport::LogCapture log;
    manager->SetupCurrency();
    manager->Save();
    std::vector<std::string> info;
    for (const auto& [level, line] : log.lines)
        if (level == engine::LogLevel::Info) info.push_back(line);
    EXPECT_EQ(info, (std::vector<std::string>{"Load currency data!!!!!!", "Load Currency Data - Value : 0",
                                              "Load Currency Data - Value : 7", "Load Currency Data - Value : 0",
                                              "Setup currency finished!!!!", "Save currency data!!!!!!"}));
}

TEST_F(CurrencyManagerTest, UnreadableStoredAmountReadsAsZero) {
    testsupport::LogCapture log;
    // The last three decode but hold no usable amount: 12abc has letters after the digits, the
    // empty one has nothing after the prefix, and QUJD is just ABC, shorter than the prefix.
    for (const std::string& value :
         std::vector<std::string>{"0", "not base64!", manager->Encode("12abc"), manager->Encode(""), "QUJD"}) {
        SCOPED_TRACE(value);
        store.SetString(manager->Encode("Gems"), value);
        EXPECT_EQ(manager->LoadData("Gems"), 0);
    }
    EXPECT_EQ(log.ErrorsContaining("Gems"), 5);
}

TEST(CurrencyHandleTest, AddingAHeldTypeKeepsItsAmount) {
    CurrencyHandle handle;
    handle.AddCurrencyData(Type::Gems, 7);
    // The second add must not overwrite the 7 with its 0.
    handle.AddCurrencyData(Type::Gems, 0);
    EXPECT_EQ(handle.GetCurrencyValue(Type::Gems), 7);
    EXPECT_EQ(handle.GetCurrencyValue(Type::Coins), 0);
}
