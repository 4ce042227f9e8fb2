/*
 * Moves currency amounts between the in-memory handle and the key-value store. SetupCurrency comes
 * first: until the handle exists, amounts read as 0 and sets are dropped. Loading encodes the
 * type's name into a key, decodes and parses the stored text, then fills the handle; saving goes
 * the other way. SetValue changes memory alone, so a new amount lasts only once a save follows.
 */
#include "progress/CurrencyManager.h"

#include <charconv>
#include <optional>
#include <string_view>

#include "engine/platform/Log.h"
#include "foundation/Base64.h"
#include "foundation/Logger.h"
#include "foundation/OfflineData.h"

namespace progress {

using foundation::Logger;
using foundation::OfflineData;

namespace {
// The whole text as a decimal int, or none.
std::optional<int> ParseInt(std::string_view text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character that doesn't fit, so "12a" yields 12 with `end`
    // before the "a"; comparing `end` rejects it. A number beyond int sets `error`.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

void CurrencyManager::SetupCurrency() {
    currencyTypes = {CurrencyEnum::Type::Stars, CurrencyEnum::Type::Gems, CurrencyEnum::Type::BuyingStar};
    InitCurrencyData(currencyTypes);
    // Must follow InitCurrencyData, since loading returns early without a handle.
    LoadCurrencyData(currencyTypes, true);
    engine::Log(engine::LogLevel::Info, "Setup currency finished!!!!");
}

void CurrencyManager::InitCurrencyData(const std::vector<CurrencyEnum::Type>& types) {
    // A repeated call leaves the handle and its amounts alone, and its `types` are ignored.
    if (currencyHandle) return;
    currencyHandle.emplace();
    for (CurrencyEnum::Type type : types) currencyHandle->AddCurrencyData(type, 0);
}

void CurrencyManager::LoadCurrencyData(const std::vector<CurrencyEnum::Type>& types, bool /*isFirstTime*/) {
    engine::Log(engine::LogLevel::Info, "Load currency data!!!!!!");
    if (!currencyHandle) return;
    for (CurrencyEnum::Type type : types) {
        const int amount = LoadData(CurrencyEnum::ToString(type));
        SetValue(type, amount);
        engine::Log(engine::LogLevel::Info, "Load Currency Data - Value : " + std::to_string(amount));
    }
}

int CurrencyManager::LoadData(const std::string& key) const {
    const std::string storedKey = Encode(key);
    // An absent key is normal before the first save, so it gives 0 without an error line.
    if (!OfflineData::ContainsKey(storedKey)) return 0;
    const std::optional<std::string> text = Decode(OfflineData::GetString(storedKey, "0"));
    const std::optional<int> amount = text ? ParseInt(*text) : std::nullopt;
    if (!amount) Logger::Error("CurrencyManager - the stored amount of " + key + " is not a number; reading it as 0");
    return amount.value_or(0);
}

void CurrencyManager::SaveCurrencyData(const std::vector<CurrencyEnum::Type>& types) {
    engine::Log(engine::LogLevel::Info, "Save currency data!!!!!!");
    // Needs the handle: without it each amount reads as 0, and that 0 would replace the stored
    // one.
    for (CurrencyEnum::Type type : types) SaveData(CurrencyEnum::ToString(type), GetCurrencyValue(type));
}

void CurrencyManager::SaveData(const std::string& key, int value) const {
    OfflineData::SetString(Encode(key), Encode(std::to_string(value)));
}

std::string CurrencyManager::Encode(const std::string& text) const {
    // "250" becomes 18 + 3 = 21 bytes, so 28 characters. With another prefix, entries already
    // stored are no longer found.
    return foundation::Base64Encode(privateKey + text);
}

// A decoded text shorter than the prefix becomes empty, which ParseInt then rejects.
std::optional<std::string> CurrencyManager::Decode(const std::string& text) const {
    std::optional<std::string> plain = foundation::Base64Decode(text);
    // The prefix is dropped by length, not compared.
    if (plain) plain->erase(0, privateKey.size());
    return plain;
}

void CurrencyManager::AddCurrencyData(CurrencyEnum::Type type) {
    if (currencyHandle) currencyHandle->AddCurrencyData(type, 0);
}

void CurrencyManager::SetValue(CurrencyEnum::Type type, int amount) {
    if (currencyHandle) currencyHandle->SetValue(type, amount);
}

int CurrencyManager::GetCurrencyValue(CurrencyEnum::Type type) const {
    return currencyHandle ? currencyHandle->GetCurrencyValue(type) : 0;
}

}  // namespace progress
