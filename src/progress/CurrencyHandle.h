#pragma once
// The amount of each currency the game has set up.
#include <map>

#include "progress/CurrencyEnum.h"

namespace progress {

class CurrencyHandle {
public:
    // Adds a type not held yet; a type already held keeps its amount.
    void AddCurrencyData(CurrencyEnum::Type type, int amount) { currencyInfo.try_emplace(type, amount); }
    void SetValue(CurrencyEnum::Type type, int amount) { currencyInfo[type] = amount; }
    // The amount, 0 when it is negative or the type is not held.
    int GetCurrencyValue(CurrencyEnum::Type type) const;

    std::map<CurrencyEnum::Type, int> currencyInfo;
};

}  // namespace progress
