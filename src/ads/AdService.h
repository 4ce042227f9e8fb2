#pragma once
// The game's ad service: a bottom banner once the game has started, an interstitial between
// levels no more often than AdsFrequency.Interstitial seconds and only from a configured level
// on, and a rewarded video whenever one is available. It keeps the ads-off state, reloads
// failed ads after a delay and reports every ad event to tracking. One per run; reach it
// through Instance().
//
// For screens (hint and skip buttons):
//   AdService* ads = AdService::Instance();
//   if (ads && ads->IsRewardedVideoReady()) ads->PlayRewardedVideo([](bool rewarded) {
//       if (rewarded) GrantTheHint();   // the video ran to its end and has closed
//   });
// PlayRewardedVideo waits for both the reward and the close, which may come in either order,
// and calls back exactly once; `rewarded` is false when nothing could be shown or the video
// was closed early. ShowRewardedVideo(rewarded, closed) is the lower-level form.
// RegisterRewardedLoadedCallback tells a screen when a video becomes available.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdClock.h"
#include "foundation/SingletonPersistent.h"

namespace ads {

class AdMediation;

struct AdsFrequency {
    int Interstitial = 30;  // seconds between interstitials; also the retry delay after a failed load
    int Banner = 30;        // retry delay after a failed banner load
};

class AdService : public foundation::SingletonPersistent<AdService> {
public:
    // The stored ads-off mark: an int, greater than 0 for a player who has turned ads off.
    static constexpr const char* ADS_OFF_KEY = "AdsOffMark";

    using Callback = std::function<void()>;
    using RewardCallback = std::function<void(int amount, const std::string& name)>;

    // Before Initialize: the mediation layer to talk to (not owned; it outlives this object)
    // and the clock of the frequency rule.
    void UseMediation(AdMediation* mediation) { mediation_ = mediation; }
    void UseClock(AdClock clock) { clock_ = std::move(clock); }

    // Once: starts the mediation layer and wires the three ad kinds.
    void Initialize(const std::string& key);
    void SetUserID(const std::string& userID);
    void SetAdsFrequency(float seconds);

    void ShowBanner();
    void HideBanner();

    // Shows an interstitial if the policy allows; `callbackClosed` (may be empty) runs exactly
    // once either way: at once, or when the ad closes or fails to show.
    void ShowInterstitial(Callback callbackClosed);

    bool IsRewardedVideoReady() const;
    // With a video available: `rewardedCallback` when the reward is granted and
    // `closedCallback` when the video closes, in either order; a video closed early gives only
    // `closedCallback`. Without one: only `closedCallback`, at once.
    void ShowRewardedVideo(RewardCallback rewardedCallback, Callback closedCallback);
    // Both of the above in one: `done(rewarded)` once the video has closed and, when it ran to
    // its end, been rewarded; at once with false when no video is available.
    void PlayRewardedVideo(std::function<void(bool rewarded)> done);

    // Listeners told when a rewarded video becomes available, in registration order. An owner
    // is kept once however often it registers.
    void RegisterRewardedLoadedCallback(const void* owner, Callback callback);
    void UnRegisterRewardedLoadedCallback(const void* owner);

    void TurnOffAds();
    void TurnOnAds();
    void OnCheckBanner();

    void OnApplicationPause(bool paused) override;

    AdsFrequency adsFrequency;
    bool isAdsTurnedOff = false;
    bool isShowVideoRewarded = false;  // a rewarded video opened since the last interstitial request
    bool isAppPaused = false;
    bool shouldShowBanner = false;
    bool isBannerLoaded = false;

private:
    // A PlayRewardedVideo in progress: it ends once, with both the reward and the close, or
    // with the close alone when no reward follows it soon.
    struct RewardWait {
        bool rewarded = false, closed = false, finished = false;
        std::function<void(bool)> done;
        void Finish(bool granted) {
            if (finished) return;
            finished = true;
            if (done) done(granted);
        }
    };
    static constexpr double LATE_REWARD_SECONDS = 1.0;  // a reward may follow its close

    struct LoadedListener {
        const void* owner;
        Callback callback;
    };

    void SetUpBanner();
    void SetUpInterstitial();
    void SetUpRewardedVideo();
    bool IsInterstitialReachFrequency() const;
    void RequestInterstitial();
    engine::Sequence RequestInterstitialAfter(double seconds);
    engine::Sequence RequestBannerAfter(double seconds);
    void TriggerRewardedLoadedCallback();
    engine::Sequence AwaitLateReward(std::shared_ptr<RewardWait> wait);
    double Now() const { return clock_(); }

    AdMediation* mediation_ = nullptr;
    AdClock clock_ = DeviceClockSeconds;
    bool isBannerSetup = false;
    bool isInterstitialSetup = false;
    bool isRewardedVideoSetup = false;
    double interSeenTime = 0;  // when the last interstitial closed, or interstitials were set up
    Callback interstitialClosedCallback;
    RewardCallback rewardedVideoCallback;
    Callback rewardedVideoClosedCallback;
    std::vector<LoadedListener> rewardedVideoLoadedCallback;
};

}  // namespace ads
