#pragma once
// The small local save record the cloud save exchanges: currency and the ads-off flag.
namespace progress {

struct SyncGameData {
    static constexpr int DEFAULT_CURRENCY = 0;

    int Currency = DEFAULT_CURRENCY;
    bool IsAdsTurnOff = false;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("Currency", self.Currency);
        visit("IsAdsTurnOff", self.IsAdsTurnOff);
    }
    bool operator==(const SyncGameData&) const = default;
};

}  // namespace progress
