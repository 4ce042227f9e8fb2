#pragma once
// Keeps the currency amounts in the key-value store, each entry lightly scrambled: key and value
// are Base64 of the prefix `privateKey` followed by the type's name or the amount in decimal.
// The scrambling only keeps casual edits out; it is no protection and holds no secret.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/SingletonPersistentAutoCreate.h"
#include "progress/CurrencyEnum.h"
#include "progress/CurrencyHandle.h"

namespace progress {

class CurrencyManager : public foundation::SingletonPersistentAutoCreate<CurrencyManager> {
public:
    static constexpr std::string_view DEFAULT_PRIVATE_KEY = "nbPurse7Qx2LmV9kT4";
    static_assert(DEFAULT_PRIVATE_KEY.size() == 18);

    // Stars, Gems and BuyingStar, amounts read from the store.
    void SetupCurrency();
    // Makes the handle once, each type at 0.
    void InitCurrencyData(const std::vector<CurrencyEnum::Type>& types);
    void LoadCurrencyData(const std::vector<CurrencyEnum::Type>& types, bool isFirstTime);
    // The stored amount of the type named `key`; 0 when absent or unreadable (logged).
    int LoadData(const std::string& key) const;
    void Save() { SaveCurrencyData(currencyTypes); }
    void SaveCurrencyData(const std::vector<CurrencyEnum::Type>& types);
    void SaveData(const std::string& key, int value) const;

    std::string Encode(const std::string& text) const;
    // None when `text` is not Base64.
    std::optional<std::string> Decode(const std::string& text) const;

    void AddCurrencyData(CurrencyEnum::Type type);
    void SetValue(CurrencyEnum::Type type, int amount);
    // 0 when negative or not set up.
    int GetCurrencyValue(CurrencyEnum::Type type) const;

    std::optional<CurrencyHandle> currencyHandle;
    std::string privateKey{DEFAULT_PRIVATE_KEY};  // the same prefix for keys and values
    std::vector<CurrencyEnum::Type> currencyTypes;
};

}  // namespace progress
