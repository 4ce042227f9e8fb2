/*
 * Turns a currency type into the text that names its store entry, so changing a string here would
 * look up a different entry.
 */
#include "progress/CurrencyEnum.h"

namespace progress {

namespace CurrencyEnum {

std::string ToString(Type type) {
    switch (type) {
        case Type::Coins:
            return "Coins";
        case Type::Diamonds:
            return "Diamonds";
        case Type::Stars:
            return "Stars";
        case Type::Gems:
            return "Gems";
        case Type::BuyingStar:
            return "BuyingStar";
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace CurrencyEnum

}  // namespace progress
