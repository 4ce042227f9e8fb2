#pragma once
// Opens a store page, where the platform's store plugin would. The desktop has no store app:
// it notes the address instead (tests read what was opened).
#include <string>
#include <vector>

namespace services {

class StoreOpener {
public:
    // "market://details?id=" + appID.
    static void openAppInStore(const std::string& appID);
    static void Open(const std::string& address);
    static const std::vector<std::string>& Opened();
};

}  // namespace services
