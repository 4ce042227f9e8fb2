#pragma once
// The deployment values the game ships with: the backend's address and endpoints, the request
// token, SDK keys and the build. Read from a settings file (assets/Settings/GameInfo.json),
// never built into the code. The token may also come from the NUBBO_ZENTRIK_TOKEN variable,
// which then wins over the file, so a build can ship without it in the clear.
#include <filesystem>
#include <optional>
#include <string>

namespace services {

struct GameInfo {
    std::string apiURL;  // the API base as standard Base64; endpoints are appended to it
    std::string remoteConfigAPI;
    std::string trackingConnectAPI;
    std::string trackingEventAPI;
    std::string playerAuthAPI;
    std::string backendToken;  // the "Zentrik-Token" header; never logged
    std::string adsAndroidKey;
    std::string buildNumber;  // decimal digits
    std::string buildVersion;
    std::string appflyerDevKey;
    std::string AppLovinKey;
    std::string adsIOSKey;
    std::string iOSAppID;
    std::string FBAppID;
    std::string bundleId;      // the app's bundle identifier, sent with most requests
    std::string proxyURL;      // the proxy a failed configuration download is retried through
    std::string tenjinAPIKey;  // the attribution SDK's key

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("apiURL", self.apiURL);
        visit("remoteConfigAPI", self.remoteConfigAPI);
        visit("trackingConnectAPI", self.trackingConnectAPI);
        visit("trackingEventAPI", self.trackingEventAPI);
        visit("playerAuthAPI", self.playerAuthAPI);
        visit("zentrikToken", self.backendToken);
        visit("IronSourceAndroidKey", self.adsAndroidKey);
        visit("buildNumber", self.buildNumber);
        visit("buildVersion", self.buildVersion);
        visit("appflyerDevKey", self.appflyerDevKey);
        visit("AppLovinKey", self.AppLovinKey);
        visit("IronSourceIOSKey", self.adsIOSKey);
        visit("iOSAppID", self.iOSAppID);
        visit("FBAppID", self.FBAppID);
        visit("bundleId", self.bundleId);
        visit("proxyURL", self.proxyURL);
        visit("tenjinAPIKey", self.tenjinAPIKey);
    }

    // The settings file's values; none (and an error line) when it is missing or not a JSON
    // object. Unknown keys are ignored, missing ones stay empty.
    static std::optional<GameInfo> Load(const std::filesystem::path& file);
    // The decoded API base; empty when apiURL is empty or not Base64.
    std::string ApiBase() const;
};

}  // namespace services
