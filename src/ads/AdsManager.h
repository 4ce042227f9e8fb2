#pragma once
// The network-neutral ad module: a waterfall of ad adapters asked in priority order until one
// delivers. It keeps one current adapter per ad kind, marks the placements being requested, and
// tells listeners when a rewarded video becomes available. With no adapters every request
// waits in 5-second steps for some to appear.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdAdapter.h"
#include "ads/AdClock.h"
#include "foundation/SingletonPersistentAutoCreate.h"

namespace ads {

class AdsManager : public foundation::SingletonPersistentAutoCreate<AdsManager> {
public:
    static constexpr const char* TURN_OFF_ADS_KEY = "TurnOffAds";
    static constexpr double RETRY_SECONDS = 5;

    void SetupAdapters(std::vector<AdAdapter> adapters, AdsFrequencyDef adsFrequency);
    void ResetAllAdapters();

    void ShowBanner(const std::string& placementName, AdCallback loadedCallback = {},
                    AdErrorCallback errorCallback = {});
    void PreloadInterstitial(const std::string& placementName, AdCallback loadedCallback = {},
                             AdErrorCallback errorCallback = {});
    bool HasPreloadedInterstitial(const std::string& placementName);
    void ShowInterstitial(const std::string& placementName, AdCallback displayCallback = {},
                          AdCallback closedCallback = {});
    void PreloadRewardVideo(const std::string& placementName, AdCallback loadedCallback = {},
                            AdErrorCallback errorCallback = {});
    bool IsRewardVideoReady(const std::string& placementName);
    void ShowRewardedVideo(const std::string& placementName, AdRewardCallback finishRewardCallback = {},
                           AdCallback displayCallback = {}, AdCallback closedCallback = {});

    // Listeners by owner: an owner is kept once.
    void RegisterRewardedLoadedCallback(const void* owner, AdCallback callback);
    void UnRegisterRewardedLoadedCallback(const void* owner);
    void TriggerRewardedLoadCallback();

    bool IsRequesting(const std::string& placementName);
    std::map<std::string, bool>& GetRequestingStatus() { return requestingStatus; }
    bool IsFullScreenAdDisplayed() const { return isFullScreenOnScreen; }

    void TurnOffAds();
    void HideAllAds();
    bool IsAdsTurnOff() const { return isAdsTurnOff; }

    void InitSeenTime();
    void UpdateInterSeenTime() { InterSeenTime = clock_(); }
    void UpdateRewardedSeenTime() { RewardedSeenTime = clock_(); }
    // For tests: the clock of the seen times.
    void UseClock(AdClock clock) { clock_ = std::move(clock); }

    std::vector<AdAdapter> Adapters;
    AdsFrequencyDef AdsFrequency;
    AdAdapter* currentInterAdapter = nullptr;
    AdAdapter* currentVideoAdapter = nullptr;
    AdAdapter* currentBannerAdapter = nullptr;
    double InterSeenTime = 0, RewardedSeenTime = 0;

protected:
    void Awake() override;
    void OnDestroy() override { isDestroyed = true; }

private:
    enum class Kind { Banner, Interstitial, RewardedVideo };
    struct Listener {
        const void* owner;
        AdCallback callback;
    };

    engine::Sequence RequestBanner(std::string placementName, AdCallback loadedCallback, AdErrorCallback errorCallback);
    engine::Sequence RequestInterstitial(std::string placementName, AdCallback loadedCallback);
    engine::Sequence RequestRewardedVideo(std::string placementName);
    engine::Sequence WaitForAdapters();
    // Asks each adapter in turn; `*winner` is the one that delivered, or none.
    engine::Sequence WaterfallPass(Kind kind, std::string placementName, std::shared_ptr<AdAdapter*> winner);

    AdClock clock_ = DeviceClockSeconds;
    engine::SequenceHandle bannerCoroutine, rewardedCoroutine, interstitialCoroutine;
    std::map<std::string, bool> requestingStatus;
    bool isFullScreenOnScreen = false;
    bool isAdsTurnOff = false;
    bool isDestroyed = false;
    std::vector<Listener> rewardedVideoLoadedListeners;
};

}  // namespace ads
