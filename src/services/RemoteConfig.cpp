/*
 * Finds a configuration in steps: ask the backend for a document's address, download it, and fall
 * back to the cached file and then to the shipped default. StartLoadingConfig drives this, and the
 * other loaders are awaited from it, so one request runs the whole chain before isRequestingConfig
 * is cleared. The cache file and the address under "ConfigURL" belong together, since the address
 * tells whether the cached document is the one the backend names. isOnlineConfigLoaded decides
 * whether StartCheckingNewConfig asks again.
 */
#include "services/RemoteConfig.h"

#include "engine/platform/Resources.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "foundation/Logger.h"
#include "foundation/OfflineData.h"
#include "foundation/RecordJson.h"
#include "services/BackendRequest.h"
#include "services/DeviceInfo.h"
#include "services/RecordFiles.h"

namespace services {

namespace {
using engine::net::Outcome;

bool Failed(const engine::net::Response& r) {
    return r.outcome == Outcome::NetworkError || r.outcome == Outcome::HttpError;
}

// The parse result is not looked at: "12a" gives 12, while empty text, text without leading digits
// or a number too large for int gives 0.
int BuildNumberOf(const GameInfo& gameInfo) {
    int value = 0;
    std::from_chars(gameInfo.buildNumber.data(), gameInfo.buildNumber.data() + gameInfo.buildNumber.size(), value);
    return value;
}

// True when the stored build number differs from this build's. The fallbacks then take the shipped
// default rather than a cache that may come from another build.
bool ForceDefault(const GameInfo& gameInfo) {
    return foundation::OfflineData::GetString(RemoteConfig::BUILD_NUMBER_KEY) != gameInfo.buildNumber;
}
}  // namespace

std::filesystem::path RemoteConfig::DefaultConfigPath() {
    return engine::Resources::StreamingRoot() / "Android" / "data.bin";
}

// When writing fails the file is removed, so a later offline load goes to the shipped default
// instead of an outdated or damaged cache.
bool RemoteConfig::Cache(const GameConfig& config) {
    if (RecordFiles::SaveFile(config, CONFIG_FILE)) return true;
    RecordFiles::DeleteSaveFile(CONFIG_FILE);
    return false;
}

engine::Sequence RemoteConfig::StartLoadingConfig(GameInfo gameInfo, Callback callbackRes) {
    // A call made while another is running ends here, and its callback never runs.
    if (isRequestingConfig) co_return;
    isRequestingConfig = true;
    // Read before the request is sent, so the decision rests on the build number stored at the
    // start.
    bool forceLoadDefault = ForceDefault(gameInfo);
    RemoteConfigRequestInfo info{gameInfo.bundleId, DeviceInfo::Instance()->PlayerId(), "Android",
                                 BuildNumberOf(gameInfo)};
    auto request = BackendRequest::PostRecord(gameInfo, gameInfo.remoteConfigAPI, info);
    co_await request;
    const engine::net::Response& answer = request->Result();
    if (Failed(answer)) {
        foundation::Logger::Error("Error: " + answer.error);
        co_await LoadOfflineConfig(callbackRes, forceLoadDefault);
    } else if (answer.status == 200) {
        auto parsed = foundation::ParseRecord<ResponseData>(answer.body);
        if (!parsed.record) foundation::Logger::Error(parsed.problem, "[RemoteConfig]");
        // An answer that cannot be parsed counts as an empty message and so takes the same way as
        // one that names no address.
        const std::string message = parsed.record ? parsed.record->message : "";
        const bool names = message.find("http") != std::string::npos;
        // A download is needed only when the address differs from the one the cache was stored
        // under.
        if (names && message != foundation::OfflineData::GetString(CONFIG_URL_KEY)) {
            co_await LoadOnlineConfig(message, gameInfo.proxyURL, callbackRes, forceLoadDefault);
        } else {
            // The backend has answered, so StartCheckingNewConfig will not ask again in this run,
            // although nothing was downloaded.
            isOnlineConfigLoaded = true;
            // With an address present it is the cached one, and the cache is used; without one,
            // !names is true and the shipped default is forced.
            co_await LoadOfflineConfig(callbackRes, !names);
        }
    } else {
        co_await LoadOfflineConfig(callbackRes, forceLoadDefault);
    }
    co_await engine::NextFrame();
    isRequestingConfig = false;
}

// After a failed request the flag is still false, so calling this later tries the whole chain
// again.
engine::Sequence RemoteConfig::StartCheckingNewConfig(GameInfo gameInfo, Callback callbackRes) {
    if (isOnlineConfigLoaded) co_return;
    co_await StartLoadingConfig(std::move(gameInfo), std::move(callbackRes));
}

engine::Sequence RemoteConfig::LoadOnlineConfig(std::string url, std::string proxyUrl, Callback callbackRes,
                                                bool forceLoadDefault) {
    auto request = BackendRequest::GetUrl(url);
    co_await request;
    std::string document;
    if (Failed(request->Result())) {
        foundation::Logger::Error("Error: " + request->Result().error + " - url: " + url);
        // The proxy attempt writes into this sequence's local document, which stays alive because
        // this sequence waits for it.
        co_await RetryingWithProxyURL(proxyUrl, url, document);
    } else {
        document = request->Result().body;
    }
    // Covers both a failed proxy attempt and a download that succeeded with an empty body.
    if (document.empty()) {
        co_await LoadOfflineConfig(callbackRes, forceLoadDefault);
        co_return;
    }
    auto parsed = foundation::ParseRecord<GameConfig>(document);
    if (!parsed.record) {
        foundation::Logger::Error(parsed.problem, "[RemoteConfig]");
        // Cleared so that a later StartCheckingNewConfig tries the download again.
        isOnlineConfigLoaded = false;
        co_await LoadOfflineConfig(callbackRes, forceLoadDefault);
        co_return;
    }
    // Cached under the address the backend named, even when the proxy delivered it.
    if (Cache(*parsed.record)) foundation::OfflineData::SetString(CONFIG_URL_KEY, url);
    if (callbackRes) callbackRes(*parsed.record);
    isOnlineConfigLoaded = true;
    co_await engine::NextFrame();
}

engine::Sequence RemoteConfig::RetryingWithProxyURL(std::string proxyUrl, std::string url, std::string& document) {
    // The two parts are simply joined, so proxyURL must end exactly where the wanted address is to
    // begin.
    auto request = BackendRequest::GetUrl(proxyUrl + url);
    co_await request;
    if (Failed(request->Result())) {
        foundation::Logger::Error(request->Result().error, "[ProxyRetry-RemoteConfig]");
        document.clear();
    } else {
        document = request->Result().body;
    }
}

engine::Sequence RemoteConfig::LoadOfflineConfig(Callback callbackRes, bool forceLoadDefault) {
    if (forceLoadDefault || !RecordFiles::IsSaveFileExist(CONFIG_FILE)) {
        co_await LoadStreamingAssetConfig(callbackRes);
    } else {
        std::string problem;
        if (auto cached = RecordFiles::LoadFile<GameConfig>(CONFIG_FILE, problem)) {
            if (callbackRes) callbackRes(*cached);
        } else {
            foundation::Logger::Error(problem);
            // A cache that cannot be decoded is deleted, so that the next start does not stumble
            // over it again.
            RecordFiles::DeleteSaveFile(CONFIG_FILE);
            co_await LoadStreamingAssetConfig(callbackRes);
        }
    }
    co_await engine::NextFrame();
}

// The last resort: if this file cannot be read or decoded either, the callback is not called and
// the caller gets no configuration.
engine::Sequence RemoteConfig::LoadStreamingAssetConfig(Callback callbackRes) {
    std::ifstream in(DefaultConfigPath(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    // Stands for the case that the file did not open, where Decode is not run and sets no text of
    // its own.
    std::string problem = "cannot read the file";
    std::optional<GameConfig> config;
    if (in) config = RecordFiles::Decode<GameConfig>(bytes.str(), problem);
    if (!config) {
        foundation::Logger::Error(DefaultConfigPath().string() + ": " + problem);
        co_return;
    }
    if (callbackRes) callbackRes(*config);
    Cache(*config);
    // The cache now holds the shipped default, so the earlier address must go. Left in place, it
    // would make StartLoadingConfig take the default for the document the backend names.
    foundation::OfflineData::SetString(CONFIG_URL_KEY, "");
}

}  // namespace services
