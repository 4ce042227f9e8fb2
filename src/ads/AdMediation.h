#pragma once
// The ad-mediation layer under AdService: the calls the ad service makes and the events it
// hears back. One implementation shows the game's own house ads on the desktop, another is
// driven by tests. Events are raised on the frame thread; an unset handler is skipped.
#include <functional>
#include <string>
#include <utility>

namespace ads {

struct AdMediationEvents {
    std::function<void()> onBannerAdLoadedEvent;
    std::function<void(const std::string& error)> onBannerAdLoadFailedEvent;
    std::function<void()> onBannerAdClickedEvent;

    std::function<void()> onInterstitialAdReadyEvent;
    std::function<void()> onInterstitialAdOpenedEvent;
    std::function<void()> onInterstitialAdClickedEvent;
    std::function<void()> onInterstitialAdClosedEvent;
    std::function<void(const std::string& error)> onInterstitialAdShowFailedEvent;
    std::function<void(const std::string& error)> onInterstitialAdLoadFailedEvent;

    std::function<void(bool available)> onRewardedVideoAvailabilityChangedEvent;
    std::function<void()> onRewardedVideoAdOpenedEvent;
    std::function<void()> onRewardedVideoAdClickedEvent;
    // The placement's reward: how much of what.
    std::function<void(int amount, const std::string& name)> onRewardedVideoAdRewardedEvent;
    std::function<void()> onRewardedVideoAdClosedEvent;
};

class AdMediation {
public:
    virtual ~AdMediation() = default;

    virtual void init(const std::string& key) = 0;
    virtual void setUserId(const std::string& userID) = 0;
    // A smart-size banner at the bottom of the screen.
    virtual void loadBanner() = 0;
    virtual void displayBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo() = 0;
    virtual void onApplicationPause(bool paused) = 0;

    // Wired by the ad service.
    AdMediationEvents events;

protected:
    template <class Handler, class... Args>
    static void Raise(const Handler& handler, Args&&... args) {
        if (handler) handler(std::forward<Args>(args)...);
    }
};

}  // namespace ads
