#pragma once
// Wall-clock seconds for the ad timing rules; tests put a clock of their own in.
#include <chrono>
#include <functional>

namespace ads {

using AdClock = std::function<double()>;

inline double DeviceClockSeconds() {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace ads
