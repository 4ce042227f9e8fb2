/*
 * Runs start-up as one sequence that waits at its slow steps, then reacts to focus gains. The
 * device record is loaded first because the promotion and player-id requests are filled from it.
 * The start-up load and the later check both deliver configurations through OnGameConfigResponse.
 * isBootLoaded separates the two phases: until it is set, a focus gain is only logged, so the
 * later requests cannot overlap the start-up sequence.
 */
#include "services/Boot.h"

#include <algorithm>
#include <cmath>

#include "foundation/Logger.h"
#include "foundation/OfflineData.h"
#include "foundation/RecordJson.h"
#include "progress/Constant.h"
#include "services/Attribution.h"
#include "services/CrossPromo.h"
#include "services/DeviceInfo.h"
#include "services/EventsDef.h"
#include "services/NativeBridge.h"
#include "services/RemoteConfig.h"
#include "services/SocialAccount.h"
#include "services/TrackingManager.h"

namespace services {

void Boot::Configure(GameInfo info, BootHooks bootHooks) {
    gameInfo = std::move(info);
    hooks = std::move(bootHooks);
    if (TrackingManager* tracking = TrackingManager::Instance()) {
        tracking->Initialize(*gameInfo);
        // The lambda reads the member at each call, so tracking sees later changes of the
        // connection state.
        tracking->SetConnectivity([this] { return isInternetConnected; });
    }
    foundation::Logger::SetPlayerIdSource([] { return DeviceInfo::Instance()->PlayerId(); });
}

void Boot::Start() {
    // After this early return isBootLoaded stays false, so a focus gain never reaches the code
    // that dereferences gameInfo.
    if (!gameInfo) {
        foundation::Logger::Error("Please add your GameInfo object to run the game");
        return;
    }
    auto opened = [] {
        if (TrackingManager* tracking = TrackingManager::Instance()) tracking->SendEvent(EventsDef::OPEN);
    };
    if (SocialAccount* social = SocialAccount::Instance())
        social->FBAppActive(opened);
    else
        opened();
    StartSequence(StartLoadingGame());
}

bool Boot::BackendReachable() const {
    const std::string base = gameInfo->ApiBase();
    // The empty test comes first, so the network check is never given an empty address.
    return !base.empty() && NativeBridge::IsInternetConnected(base);
}

bool Boot::ForceLoadDefault() const {
    // True when the stored build number differs from the running one; only the
    // ForceTestOfflineData path uses it.
    return foundation::OfflineData::GetString(RemoteConfig::BUILD_NUMBER_KEY) != gameInfo->buildNumber;
}

engine::Sequence Boot::StartLoadingGame() {
    // Nothing else changes this flag until isBootLoaded is set, so the branches below agree even
    // though the sequence spans several frames.
    isInternetConnected = BackendReachable();
    TrackingManager* tracking = TrackingManager::Instance();
    if (tracking) tracking->SendEvent(EventsDef::LOADING_START);
    // Init answers only its first caller; a later start-up reads that the device is loaded.
    DeviceInfo::Instance()->Init(nullptr);
    while (!DeviceInfo::Instance()->IsLoaded()) co_await engine::NextFrame();
    Attribution::Instance()->Init(gameInfo->tenjinAPIKey);
    if (hooks.initializeLocalization) hooks.initializeLocalization();
    // Offline the promotion is not asked for (it could only fail); the kept sheet still shows.
    if (CrossPromo* promo = CrossPromo::Instance()) {
        if (isInternetConnected)
            promo->CheckCrossPromoLink(*gameInfo);
        else
            promo->PreloadingImage();
    }
    if (!isInternetConnected) {
        isBootLoaded = true;
        if (tracking) tracking->SendEvent(EventsDef::LOADING_END);
        co_return;
    }
    // An id kept from an earlier run is reused; the backend is asked only when there is none.
    if (!DeviceInfo::Instance()->PlayerId().empty()) {
        if (tracking) tracking->SetPlayerId(DeviceInfo::Instance()->PlayerId());
    } else {
        auto giveId = [tracking](const std::string& id) {
            if (tracking) tracking->SetPlayerId(id);
        };
        // Awaited, so the configuration is not loaded until the id request has ended, with or
        // without an id.
        co_await DeviceInfo::Instance()->RequestingPlayerId(*gameInfo, giveId);
    }
    auto respond = [this](const GameConfig& config) { OnGameConfigResponse(config); };
    if (ForceTestOfflineData)
        co_await RemoteConfig::Instance()->LoadOfflineConfig(respond, ForceLoadDefault());
    else
        co_await RemoteConfig::Instance()->StartLoadingConfig(*gameInfo, respond);
    isBootLoaded = true;
    if (tracking) tracking->SendEvent(EventsDef::LOADING_END);
}

void Boot::OnGameConfigResponse(const GameConfig& config) {
    foundation::Logger::Info("[GameConfig]: " + foundation::RecordToJson(config));
    // The ad service keeps whole seconds; a server's float can be far outside an int, and a
    // stored one may not be a number at all.
    if (std::isfinite(config.AdsTimeFrequency))
        adsFrequency = static_cast<int>(std::clamp(config.AdsTimeFrequency, -1e9f, 1e9f));
    else
        foundation::Logger::Error("AdsTimeFrequency is not a number: kept at " + std::to_string(adsFrequency) + " s");
    if (hooks.setAdsFrequency) hooks.setAdsFrequency(adsFrequency);
    progress::Constant::DEFINE_MINIMUMLELVEL_SHOWING_ADS = config.MinLevelToShowAds;
    // The test is for presence, not value: a mode kept as false also blocks the configuration's
    // setting.
    if (!keptMode) progress::Constant::SetIS_DESTRUCTIVE(config.is_destructive);
    // An empty hook and a hook that returns false end in the same log line; the test order keeps
    // an empty one from being called.
    if (!hooks.setupStars || !hooks.setupStars(config.StarsConfig))
        foundation::Logger::Important("ZENTRIK: Can't save the stars config");
}

void Boot::OnApplicationFocus(bool focused) {
    foundation::Logger::Info(std::string("focus ") + (focused ? "gained" : "lost"));
    if (focused && isBootLoaded) OnInternetConnectionResponse(BackendReachable());
}

void Boot::OnApplicationPause(bool paused) {
    foundation::Logger::Info(std::string("pause ") + (paused ? "on" : "off"));
}

void Boot::OnInternetConnectionResponse(bool isConnected) {
    foundation::Logger::Info(std::string("connected ") + (isConnected ? "yes" : "no"));
    isInternetConnected = isConnected;
    if (!isConnected) return;
    // Neither sequence is awaited, so the id request and the configuration check run side by side.
    // If an id request is still running, RequestingPlayerId ends the second one at once.
    if (DeviceInfo::Instance()->PlayerId().empty())
        StartSequence(
            DeviceInfo::Instance()->RequestingPlayerId(*gameInfo, [this](const std::string& id) { OnPlayerId(id); }));
    if (ForceTestOfflineData) return;
    StartSequence(RemoteConfig::Instance()->StartCheckingNewConfig(
        *gameInfo, [this](const GameConfig& c) { OnGameConfigResponse(c); }));
}

void Boot::OnPlayerId(const std::string& playerId) {
    if (TrackingManager* tracking = TrackingManager::Instance()) tracking->SetPlayerId(playerId);
    // The promotion request carries the player id, so it is made again once an id request has
    // ended.
    if (CrossPromo* promo = CrossPromo::Instance()) promo->CheckCrossPromoLink(*gameInfo);
}

}  // namespace services
