#pragma once
#include <string>

namespace progress {

namespace CurrencyEnum {

enum class Type : int { Coins = 0, Diamonds = 1, Stars = 2, Gems = 3, BuyingStar = 4 };

// The type's name as its store entry uses it ("Stars", "Gems", "BuyingStar", ...).
std::string ToString(Type type);

}  // namespace CurrencyEnum

}  // namespace progress
