/*
 * Answers two questions about the device, its country and its connection, from environment
 * variables and the network interfaces, with a replaceable function that takes precedence for the
 * connection.
 */
#include "services/NativeBridge.h"

#include <cstdlib>

#include "engine/net/HttpClient.h"
#include "engine/platform/Network.h"

namespace services {

namespace {
std::function<bool()>& Override() {
    static std::function<bool()> reachable;
    return reachable;
}
}  // namespace

std::string NativeBridge::GetCountryCode() {
    for (const char* name : {"LC_ALL", "LC_CTYPE", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value) continue;
        std::string text(value);
        const size_t underscore = text.find('_');
        // Two characters must follow the underscore. "en_US" has it at 2, and 2 + 3 is within its
        // 5 characters, giving "US"; "C" or "en_U" passes on to the next variable.
        if (underscore == std::string::npos || underscore + 3 > text.size()) continue;
        return text.substr(underscore + 1, 2);
    }
    return {};
}

bool NativeBridge::IsInternetConnected(const std::string& backend) {
    if (Override()) return Override()();
    if (!backend.empty() && engine::net::HttpClient::IsLoopback(backend)) return true;
    return engine::platform::NetworkInterfaceUp();
}

void NativeBridge::SetReachability(std::function<bool()> reachable) { Override() = std::move(reachable); }

}  // namespace services
