/*
 * Looks up without inserting: a missing type stays missing, and -5 reads as 0.
 */
#include "progress/CurrencyHandle.h"

#include <algorithm>

namespace progress {

int CurrencyHandle::GetCurrencyValue(CurrencyEnum::Type type) const {
    auto found = currencyInfo.find(type);
    return found == currencyInfo.end() ? 0 : std::max(found->second, 0);
}

}  // namespace progress
