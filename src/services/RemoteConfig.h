#pragma once
// Obtains the game configuration: the backend's query names a document, which is downloaded
// (once more through the proxy when that fails), cached in "save.bin" under the address in
// "ConfigURL", and otherwise taken from the cache or the shipped default. Every path that
// obtains a configuration hands it to the callback exactly once.
#include <filesystem>
#include <functional>
#include <string>

#include "engine/sequence/Sequence.h"
#include "foundation/Singleton.h"
#include "services/GameConfig.h"
#include "services/GameInfo.h"

// The query's body; key order as declared.
namespace services {

struct RemoteConfigRequestInfo {
    std::string bundleId, playerId, platform;
    int buildNumber = 0;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("bundleId", self.bundleId);
        visit("zkUid", self.playerId);
        visit("platform", self.platform);
        visit("buildNumber", self.buildNumber);
    }
};

struct ResponseData {
    std::string message;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("message", self.message);
    }
};

class RemoteConfig : public foundation::Singleton<RemoteConfig> {
public:
    using Callback = std::function<void(const GameConfig&)>;
    static constexpr const char* CONFIG_FILE = "save.bin";
    static constexpr const char* CONFIG_URL_KEY = "ConfigURL";
    static constexpr const char* BUILD_NUMBER_KEY = "BUILD_NUMBER";
    static constexpr size_t MAX_DOCUMENT = 256 * 1024;

    // Where the shipped default lives: Android/data.bin under the streaming assets.
    static std::filesystem::path DefaultConfigPath();

    engine::Sequence StartLoadingConfig(GameInfo gameInfo, Callback callbackRes);
    // Loads only while no online configuration was obtained in this run.
    engine::Sequence StartCheckingNewConfig(GameInfo gameInfo, Callback callbackRes);
    engine::Sequence LoadOnlineConfig(std::string url, std::string proxyUrl, Callback callbackRes,
                                      bool forceLoadDefault);
    engine::Sequence LoadOfflineConfig(Callback callbackRes, bool forceLoadDefault);
    engine::Sequence LoadStreamingAssetConfig(Callback callbackRes);

    bool IsOnlineConfigLoaded() const { return isOnlineConfigLoaded; }
    bool IsRequestingConfig() const { return isRequestingConfig; }

private:
    // The document through the proxy; empty when that fails too.
    engine::Sequence RetryingWithProxyURL(std::string proxyUrl, std::string url, std::string& document);
    // Caches the record; the cache file goes when it cannot be written.
    static bool Cache(const GameConfig& config);

    bool isOnlineConfigLoaded = false;
    bool isRequestingConfig = false;
};

}  // namespace services
