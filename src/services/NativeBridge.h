#pragma once
// The bridge to the maker's native library and the platform's network state. On the desktop
// there is no native library: the country comes from the locale settings.
#include <functional>
#include <string>

namespace services {

class NativeBridge {
public:
    static constexpr const char* VERSION = "0.1.2";

    // The country code the platform's locale names ("en_US.UTF-8" gives "US"); empty if none.
    static std::string GetCountryCode();
    // True when any network interface other than loopback is up, or when `backend` names a
    // host on this machine (reachable without a network). Contacts no server.
    static bool IsInternetConnected(const std::string& backend = "");
    static std::string GetVersion() { return VERSION; }
    // Replaces the platform's whole answer (tests and tools); an empty function restores it.
    static void SetReachability(std::function<bool()> reachable);
    static bool IsOtherAudioSourcesPlaying() { return false; }
};

}  // namespace services
