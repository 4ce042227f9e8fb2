/*
 * Runs banners, interstitials and rewarded videos over one AdMediation. Initialize starts the
 * mediation, wires its events to handlers here and asks for the first ads; from then on the
 * handlers keep the cycle going, asking again after an interstitial closes or a load fails. The
 * show calls for interstitials and videos store the caller's callback, and the matching event
 * takes it out and runs it once. isAdsTurnedOff holds back banners and interstitials but not
 * rewarded videos.
 */
#include "ads/AdService.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "ads/AdMediation.h"
#include "foundation/Logger.h"
#include "foundation/OfflineData.h"
#include "progress/Constant.h"
#include "progress/GameDataController.h"
#include "services/TrackingManager.h"

namespace ads {

using foundation::Logger;

namespace {
constexpr const char* kTag = "[IronSource Mediation]";
constexpr const char* kInterstitialErrorTag = "[IronSource Mediation Interstitial]";
constexpr const char* kBannerErrorTag = "[IronSource Mediation Banner]";

// Without a tracking manager the event is dropped and the ad flow goes on.
void SendEvent(const std::string& name, const std::string& value = "") {
    if (auto* tracking = services::TrackingManager::Instance()) tracking->SendEvent(name, value);
}

// Runs a stored callback once: it is taken out first, so a callback that shows the next ad
// can store a new one.
template <class Stored, class... Args>
void RunOnce(Stored& stored, Args&&... args) {
    Stored callback = std::move(stored);
    // Moving out does not promise an empty source, so it is emptied by hand; a repeated event then
    // finds nothing to run.
    stored = nullptr;
    if (callback) callback(std::forward<Args>(args)...);
}
}  // namespace

// The SetUp calls use mediation_ unchecked, so the test for it must stay ahead of them. Each has
// its own flag, so a second Initialize wires nothing twice.
void AdService::Initialize(const std::string& key) {
    if (!mediation_) {
        Logger::Error("no ad mediation to start: ads stay off for this run", kTag);
        return;
    }
    mediation_->init(key);
    SetUpBanner();
    SetUpInterstitial();
    SetUpRewardedVideo();
    if (foundation::OfflineData::GetInt(ADS_OFF_KEY) > 0) {
        isAdsTurnedOff = true;
        TurnOffAds();
    }
}

void AdService::SetUserID(const std::string& userID) {
    if (mediation_ && !userID.empty()) mediation_->setUserId(userID);
}

void AdService::SetAdsFrequency(float seconds) {
    if (!std::isfinite(seconds)) {
        Logger::Error("ad frequency is not a number: kept at " + std::to_string(adsFrequency.Interstitial) + " s",
                      kTag);
        return;
    }
    // The clamp comes before the cast because a float outside int's range has no defined
    // conversion; 1e9 fits. Fractions are cut, so 45.9 becomes 45. A negative value makes the wait
    // count as over at once.
    adsFrequency.Interstitial = static_cast<int>(std::clamp(seconds, -1e9f, 1e9f));
}

// ---- Banner ------------------------------------------------------------------------------

void AdService::SetUpBanner() {
    if (isBannerSetup) return;
    isBannerSetup = true;
    AdMediationEvents& events = mediation_->events;
    // A banner can arrive after HideBanner or during a pause, so the wish is checked on arrival,
    // not when the load is asked for.
    events.onBannerAdLoadedEvent = [this] {
        Logger::Important("Banner Load", kTag);
        SendEvent("loaded_banner");
        isBannerLoaded = true;
        if (shouldShowBanner && !isAppPaused)
            ShowBanner();
        else
            mediation_->hideBanner();
    };
    events.onBannerAdLoadFailedEvent = [this](const std::string& error) {
        Logger::Error(error, kBannerErrorTag);
        // Waiting first keeps a network that fails at once from being asked again in a tight loop.
        StartSequence(RequestBannerAfter(adsFrequency.Banner));
    };
    events.onBannerAdClickedEvent = [] {
        Logger::Important("Banner Clicked", kTag);
        SendEvent("CLICKED_BANNER");
    };
    // The handlers are in place before the first load, so an answer raised inside the call is
    // heard too.
    if (!isAdsTurnedOff) mediation_->loadBanner();
}

engine::Sequence AdService::RequestBannerAfter(double seconds) {
    co_await engine::WaitSecondsRealtime(seconds);
    mediation_->loadBanner();
}

// Before a banner has loaded, or during a pause, this just records the wish; the loaded event or
// the resume then shows the banner. With ads off the wish is not recorded.
void AdService::ShowBanner() {
    if (isAdsTurnedOff || !mediation_) return;
    if (isBannerLoaded && !isAppPaused) mediation_->displayBanner();
    shouldShowBanner = true;
}

void AdService::HideBanner() {
    shouldShowBanner = false;
    if (mediation_) mediation_->hideBanner();
}

void AdService::OnApplicationPause(bool paused) {
    isAppPaused = paused;
    if (!mediation_) return;
    mediation_->onApplicationPause(paused);
    if (!shouldShowBanner) return;
    // Pausing calls the mediation rather than HideBanner, which would clear shouldShowBanner and
    // leave nothing to bring back on resume.
    if (paused)
        mediation_->hideBanner();
    else
        ShowBanner();
}

// ---- Interstitial ------------------------------------------------------------------------

void AdService::SetUpInterstitial() {
    if (isInterstitialSetup) return;
    isInterstitialSetup = true;
    AdMediationEvents& events = mediation_->events;
    // The caller's next step runs first; the wait for the next interstitial then counts from the
    // close, not from the opening.
    events.onInterstitialAdClosedEvent = [this] {
        SendEvent("closed_interstitial");
        Logger::Important("[IronSource Mediation]InterstitialAdClosed");
        RunOnce(interstitialClosedCallback);
        interSeenTime = Now();
        RequestInterstitial();
    };
    // interSeenTime stays as it was, so a failed show does not restart the wait.
    events.onInterstitialAdShowFailedEvent = [this](const std::string& error) {
        Logger::Error(error, kInterstitialErrorTag);
        RunOnce(interstitialClosedCallback);
        // A failed show used the loaded ad up: without a new request no interstitial would
        // come again this run.
        RequestInterstitial();
    };
    events.onInterstitialAdLoadFailedEvent = [this](const std::string& error) {
        Logger::Error(error, kInterstitialErrorTag);
        // The retry delay is the same setting as the gap between interstitials, read at the moment
        // of failure.
        StartSequence(RequestInterstitialAfter(adsFrequency.Interstitial));
    };
    events.onInterstitialAdClickedEvent = [] {
        Logger::Important("Interstitial Clicked", kTag);
        SendEvent("CLICKED_INTERSTITAL");
    };
    events.onInterstitialAdReadyEvent = [] {
        Logger::Important("Interstitial Loaded and Ready", kTag);
        SendEvent("LOADED_INTERSTITAL");
    };
    events.onInterstitialAdOpenedEvent = [] {
        Logger::Important("onInterstitialAdOpenedEvent", kTag);
        SendEvent("IMPRESSION_INTERSTITIAL");
    };
    // Counts as if an interstitial had just closed, so the first one also waits the full interval
    // after start.
    interSeenTime = Now();
    RequestInterstitial();
}

void AdService::RequestInterstitial() {
    Logger::Important("[IronSource Mediation]Request Load Interstitial");
    mediation_->loadInterstitial();
}

engine::Sequence AdService::RequestInterstitialAfter(double seconds) {
    co_await engine::WaitSecondsRealtime(seconds);
    RequestInterstitial();
}

// More than the interval must have passed: with 30 s, 30 - 30 = 0 is too early and 30 - 30.5 =
// -0.5 will do. The level test adds one to the ID, so ID 4 is compared as 5.
bool AdService::IsInterstitialReachFrequency() const {
    const bool waitedLongEnough = adsFrequency.Interstitial - (Now() - interSeenTime) < 0;
    const bool levelReached =
        ::progress::GameDataController::CurrentLevelID() + 1 >= ::progress::Constant::DEFINE_MINIMUMLELVEL_SHOWING_ADS;
    return waitedLongEnough && levelReached;
}

// callbackClosed runs at once when no ad is to be shown, so the caller can put its next step there
// in either case.
void AdService::ShowInterstitial(Callback callbackClosed) {
    if (isAdsTurnedOff || !mediation_) {
        if (callbackClosed) callbackClosed();
        return;
    }
    // Set when a rewarded video opens and spent here: one video excuses one interstitial, and two
    // videos in a row still excuse just one.
    if (isShowVideoRewarded) {
        isShowVideoRewarded = false;
        if (callbackClosed) callbackClosed();
        return;
    }
    if (mediation_->isInterstitialReady() && IsInterstitialReachFrequency()) {
        // Stored before the show, so an event raised inside that call finds it.
        interstitialClosedCallback = std::move(callbackClosed);
        mediation_->showInterstitial();
        return;
    }
    if (callbackClosed) callbackClosed();
}

// ---- Rewarded video ----------------------------------------------------------------------

void AdService::SetUpRewardedVideo() {
    if (isRewardedVideoSetup) return;
    isRewardedVideoSetup = true;
    AdMediationEvents& events = mediation_->events;
    events.onRewardedVideoAvailabilityChangedEvent = [this](bool available) {
        const std::string text = available ? "True" : "False";
        Logger::Important("RewardedVideoAvailabilityChanged : " + text, kTag);
        SendEvent("REWARDED_AVAILABILITY", text);
        if (!available) return;
        SendEvent("loaded_rewarded_video");
        TriggerRewardedLoadedCallback();
    };
    events.onRewardedVideoAdClosedEvent = [this] {
        Logger::Important("RewardedVideoAdClosed", kTag);
        SendEvent("closed_rewarded_video");
        RunOnce(rewardedVideoClosedCallback);
    };
    // The close event leaves rewardedVideoCallback stored, so a reward that comes after the close
    // still reaches it.
    events.onRewardedVideoAdRewardedEvent = [this](int amount, const std::string& name) {
        SendEvent("video_reward_received");
        RunOnce(rewardedVideoCallback, amount, name);
    };
    events.onRewardedVideoAdClickedEvent = [] {
        Logger::Important("Rewarded Video Clicked", kTag);
        SendEvent("clicked_rewarded_video");
    };
    events.onRewardedVideoAdOpenedEvent = [this] {
        isShowVideoRewarded = true;
        Logger::Important("Rewarded Video Showed", kTag);
        SendEvent("impression_rewarded_video");
    };
}

bool AdService::IsRewardedVideoReady() const { return mediation_ && mediation_->isRewardedVideoAvailable(); }

// With no video ready only closedCallback runs, and callbacks already stored for an earlier video
// are left alone.
void AdService::ShowRewardedVideo(RewardCallback rewardedCallback, Callback closedCallback) {
    if (!IsRewardedVideoReady()) {
        if (closedCallback) closedCallback();
        return;
    }
    rewardedVideoCallback = std::move(rewardedCallback);
    rewardedVideoClosedCallback = std::move(closedCallback);
    mediation_->showRewardedVideo();
}

// The reward and the close may come in either order, so both callbacks share one RewardWait.
// Reward first: rewarded is set and the close calls Finish(true). Close first: AwaitLateReward
// starts, and a reward within LATE_REWARD_SECONDS calls Finish(true) before the timer ends.
void AdService::PlayRewardedVideo(std::function<void(bool rewarded)> done) {
    if (!IsRewardedVideoReady()) {
        if (done) done(false);
        return;
    }
    auto progress = std::make_shared<RewardWait>();
    progress->done = std::move(done);
    ShowRewardedVideo(
        [progress](int, const std::string&) {
            progress->rewarded = true;
            if (progress->closed) progress->Finish(true);
        },
        [this, progress] {
            progress->closed = true;
            if (progress->rewarded)
                progress->Finish(true);
            else
                StartSequence(AwaitLateReward(progress));
        });
}

// The sequence holds its own shared_ptr, so the RewardWait lives until the timer ends.
// Finish(false) is reached even after a reward in time, so Finish must act on its first call only.
engine::Sequence AdService::AwaitLateReward(std::shared_ptr<RewardWait> wait) {
    co_await engine::WaitSecondsRealtime(LATE_REWARD_SECONDS);
    wait->Finish(false);
}

// One entry per owner: a second call with the same owner keeps the first callback. To replace it,
// unregister first.
void AdService::RegisterRewardedLoadedCallback(const void* owner, Callback callback) {
    for (const LoadedListener& listener : rewardedVideoLoadedCallback)
        if (listener.owner == owner) return;
    rewardedVideoLoadedCallback.push_back({owner, std::move(callback)});
}

// The owner serves as a key, compared by address and not dereferenced; an unknown owner removes
// nothing.
void AdService::UnRegisterRewardedLoadedCallback(const void* owner) {
    std::erase_if(rewardedVideoLoadedCallback, [owner](const LoadedListener& l) { return l.owner == owner; });
}

void AdService::TriggerRewardedLoadedCallback() {
    Logger::Important("TriggerRewardedLoadedCallback", kTag);
    // A copy: a listener may unregister itself when told.
    const std::vector<LoadedListener> listeners = rewardedVideoLoadedCallback;
    // Listeners added during the round are not in the copy and wait for the next availability
    // event.
    for (size_t i = 0; i < listeners.size(); ++i) {
        Logger::Important("TriggerRewardedLoadedCallback At : " + std::to_string(i), kTag);
        if (listeners[i].callback) listeners[i].callback();
    }
}

// ---- Ads off -----------------------------------------------------------------------------

void AdService::TurnOffAds() {
    // Neither shouldShowBanner nor the stored ADS_OFF_KEY is touched, so this call alone does not
    // carry over to the next run.
    if (mediation_) mediation_->hideBanner();
    isAdsTurnedOff = true;
}

void AdService::TurnOnAds() {
    // Cleared first, because ShowBanner returns early while it is set.
    isAdsTurnedOff = false;
    if (!mediation_) return;
    if (isBannerLoaded)
        ShowBanner();
    else
        mediation_->loadBanner();
}

void AdService::OnCheckBanner() {
    // With ads off this hides the banner again; with ads on it changes nothing.
    if (isAdsTurnedOff) TurnOffAds();
}

}  // namespace ads
