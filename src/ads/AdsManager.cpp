/*
 * Runs each ad kind's request as a sequence that asks the adapters one after another, remembers
 * the first to deliver as the current adapter, and shows full-screen ads through it. SetupAdapters
 * installs the list and starts the interstitial and rewarded requests; a banner request starts
 * with ShowBanner and then repeats itself. Closing a full-screen ad clears its current adapter and
 * requests the next ad. The requestingStatus marks keep a placement to one sequence at a time. The
 * current-adapter pointers point into Adapters, so the vector must not change while they are in
 * use.
 */
#include "ads/AdsManager.h"

#include "foundation/Logger.h"
#include "foundation/OfflineData.h"

namespace ads {

// The ads-off mark reads as false when none is stored. Starting the seen times here makes the
// first interstitial request count its delay from this moment rather than from clock zero.
void AdsManager::Awake() {
    SingletonPersistentAutoCreate::Awake();
    isAdsTurnOff = foundation::OfflineData::GetBool(TURN_OFF_ADS_KEY, false);
    InitSeenTime();
}

void AdsManager::InitSeenTime() { InterSeenTime = RewardedSeenTime = clock_(); }

// The order matters: the old sequences and pointers refer to elements of Adapters, so they go
// before the vector is replaced. The new frequencies and the initialized adapters are in place
// before the first request uses them.
void AdsManager::SetupAdapters(std::vector<AdAdapter> adapters, AdsFrequencyDef adsFrequency) {
    ResetAllAdapters();
    Adapters = std::move(adapters);
    AdsFrequency = adsFrequency;
    for (AdAdapter& adapter : Adapters) adapter.Initialize();
    PreloadRewardVideo(AdPointcuts::REWARDED_VIDEO_PC);
    PreloadInterstitial(AdPointcuts::INTERSTITIAL_PC);
}

void AdsManager::ResetAllAdapters() {
    for (engine::SequenceHandle* handle : {&bannerCoroutine, &rewardedCoroutine, &interstitialCoroutine}) {
        StopSequence(*handle);
        *handle = {};
    }
    currentInterAdapter = currentVideoAdapter = currentBannerAdapter = nullptr;
    // A stopped sequence can no longer clear its own mark, and a mark left true would make later
    // requests for that placement return at once.
    for (const char* placement : {AdPointcuts::BANNER_PC, AdPointcuts::REWARDED_VIDEO_PC, AdPointcuts::INTERSTITIAL_PC})
        requestingStatus[placement] = false;
}

bool AdsManager::IsRequesting(const std::string& placementName) { return requestingStatus[placementName]; }

// ---- Requests ----------------------------------------------------------------------------

engine::Sequence AdsManager::WaitForAdapters() {
    while (Adapters.empty()) co_await engine::WaitSecondsRealtime(RETRY_SECONDS);
}

// One round through the list, ending at the first delivery. When each adapter refuses or fails,
// the winner stays null and the calling sequence decides when to try again.
engine::Sequence AdsManager::WaterfallPass(Kind kind, std::string placementName, std::shared_ptr<AdAdapter*> winner) {
    *winner = nullptr;
    for (AdAdapter& adapter : Adapters) {
        // 0 waiting, 1 delivered, 2 failed; shared with callbacks that may come late.
        auto outcome = std::make_shared<int>(0);
        // Only the first answer counts; a failure after a load changes nothing. Each adapter gets
        // its own outcome, so a late answer from an earlier one cannot pass for the current one's.
        AdCallback loaded = [outcome] {
            if (*outcome == 0) *outcome = 1;
        };
        AdErrorCallback failed = [outcome](const std::string& error) {
            foundation::Logger::Error(error);
            if (*outcome == 0) *outcome = 2;
        };
        bool asked = false;
        switch (kind) {
            case Kind::Banner:
                asked = adapter.ShowBanner(placementName, loaded, failed);
                break;
            case Kind::Interstitial:
                asked = adapter.PreloadInterstitial(placementName, loaded, failed);
                break;
            case Kind::RewardedVideo:
                asked = adapter.PreloadRewardVideo(placementName, loaded, failed);
                break;
        }
        if (!asked) continue;  // misconfigured: logged by the adapter, the next one is tried
        auto answered = [outcome] { return *outcome != 0; };
        // An adapter may answer inside the call itself, and then the wait is skipped. Otherwise
        // the pass stays here without a time limit, so an adapter that accepts a request has to
        // answer it.
        if (!answered()) co_await engine::WaitUntil(answered);
        if (*outcome == 1) {
            *winner = &adapter;
            co_return;
        }
    }
}

void AdsManager::ShowBanner(const std::string& placementName, AdCallback loadedCallback,
                            AdErrorCallback errorCallback) {
    if (isDestroyed || isAdsTurnOff || IsRequesting(placementName)) return;
    bannerCoroutine = StartSequence(RequestBanner(placementName, std::move(loadedCallback), std::move(errorCallback)));
}

engine::Sequence AdsManager::RequestBanner(std::string placementName, AdCallback loadedCallback,
                                           AdErrorCallback errorCallback) {
    requestingStatus[placementName] = true;
    auto winner = std::make_shared<AdAdapter*>(nullptr);
    // The ads-off flag is read once per round, so turning ads off ends this loop when its next
    // round begins, not in the middle of a wait.
    for (;;) {
        if (isAdsTurnOff) co_return;
        co_await WaitForAdapters();
        currentBannerAdapter = nullptr;
        co_await WaterfallPass(Kind::Banner, placementName, winner);
        if (*winner) {
            if (loadedCallback) loadedCallback();
            currentBannerAdapter = *winner;
        }
        co_await engine::NextFrame();
        if (!*winner) {
            if (errorCallback) errorCallback("Banner is not ready");
            co_await engine::WaitSecondsRealtime(RETRY_SECONDS);
        } else {
            // A delivered banner stays up for its refresh time: asking again at once would
            // request a new banner every frame.
            co_await engine::WaitSecondsRealtime(
                AdsFrequency.BannerRefreshing > 0 ? AdsFrequency.BannerRefreshing : AdsFrequencyDef{}.BannerRefreshing);
        }
    }
}

void AdsManager::PreloadInterstitial(const std::string& placementName, AdCallback loadedCallback, AdErrorCallback) {
    if (isAdsTurnOff || IsRequesting(placementName)) return;
    interstitialCoroutine = StartSequence(RequestInterstitial(placementName, std::move(loadedCallback)));
}

engine::Sequence AdsManager::RequestInterstitial(std::string placementName, AdCallback loadedCallback) {
    requestingStatus[placementName] = true;
    currentInterAdapter = nullptr;
    // Waits out the rest of the interval before loading. With an interval of 30, a seen time of
    // 100 and a clock of 112, 30 - 12 leaves 18 seconds; at 135 the result is -5 and loading
    // starts at once. Failed rounds then repeat after RETRY_SECONDS without this delay.
    const double remaining = AdsFrequency.Interstitial - (clock_() - InterSeenTime);
    if (remaining > 0) co_await engine::WaitSecondsRealtime(remaining);
    auto winner = std::make_shared<AdAdapter*>(nullptr);
    for (;;) {
        co_await WaitForAdapters();
        co_await WaterfallPass(Kind::Interstitial, placementName, winner);
        if (*winner) {
            // Set before the callback, so a loadedCallback that checks HasPreloadedInterstitial
            // already reaches this adapter.
            currentInterAdapter = *winner;
            if (loadedCallback) loadedCallback();
            requestingStatus[placementName] = false;
            interstitialCoroutine = {};
            co_return;
        }
        co_await engine::WaitSecondsRealtime(RETRY_SECONDS);
    }
}

// Not stopped by isAdsTurnOff, unlike banners and interstitials. A loaded video is announced to
// the registered listeners.
void AdsManager::PreloadRewardVideo(const std::string& placementName, AdCallback, AdErrorCallback) {
    if (IsRequesting(placementName)) return;
    rewardedCoroutine = StartSequence(RequestRewardedVideo(placementName));
}

engine::Sequence AdsManager::RequestRewardedVideo(std::string placementName) {
    requestingStatus[placementName] = true;
    currentVideoAdapter = nullptr;
    auto winner = std::make_shared<AdAdapter*>(nullptr);
    for (;;) {
        co_await WaitForAdapters();
        co_await WaterfallPass(Kind::RewardedVideo, placementName, winner);
        if (*winner) {
            currentVideoAdapter = *winner;
            TriggerRewardedLoadCallback();
            requestingStatus[placementName] = false;
            rewardedCoroutine = {};
            co_return;
        }
        co_await engine::WaitSecondsRealtime(RETRY_SECONDS);
    }
}

// ---- Showing -----------------------------------------------------------------------------

bool AdsManager::HasPreloadedInterstitial(const std::string& placementName) {
    return currentInterAdapter && currentInterAdapter->HasPreloadedInterstitial(placementName);
}

void AdsManager::ShowInterstitial(const std::string& placementName, AdCallback displayCallback,
                                  AdCallback closedCallback) {
    if (isDestroyed) return;
    if (!HasPreloadedInterstitial(placementName)) {
        if (closedCallback) closedCallback();
        return;
    }
    isFullScreenOnScreen = true;
    // The ad may close after this object is gone, so the callbacks hold a Ref they can test
    // instead of a bare this.
    const engine::Ref<AdsManager> self(this);
    currentInterAdapter->ShowInterstitial(placementName, std::move(displayCallback), [self, closedCallback] {
        if (!self) return;
        // The state is settled before closedCallback, which therefore finds no ad on screen and no
        // interstitial ready. The seen time must be renewed before the preload, which measures its
        // delay from it.
        self->isFullScreenOnScreen = false;
        self->UpdateInterSeenTime();
        self->currentInterAdapter = nullptr;
        if (closedCallback) closedCallback();
        self->PreloadInterstitial(AdPointcuts::INTERSTITIAL_PC);
    });
}

bool AdsManager::IsRewardVideoReady(const std::string& placementName) {
    return currentVideoAdapter && currentVideoAdapter->IsVideoReady(placementName);
}

void AdsManager::ShowRewardedVideo(const std::string& placementName, AdRewardCallback finishRewardCallback,
                                   AdCallback displayCallback, AdCallback closedCallback) {
    // With no video ready no callback runs, closedCallback included, so callers check
    // IsRewardVideoReady first.
    if (!IsRewardVideoReady(placementName)) return;
    isFullScreenOnScreen = true;
    const engine::Ref<AdsManager> self(this);
    currentVideoAdapter->ShowRewardVideo(
        placementName,
        [self, finishRewardCallback](int amount, const std::string& itemName) {
            // Runs before self is tested, so the reward is passed on even when the manager no
            // longer exists.
            if (finishRewardCallback) finishRewardCallback(amount, itemName);
            // A rewarded video puts the next interstitial off as an interstitial does.
            if (self) self->UpdateInterSeenTime();
        },
        std::move(displayCallback),
        [self, placementName, closedCallback] {
            if (!self) return;
            self->isFullScreenOnScreen = false;
            self->UpdateRewardedSeenTime();
            self->currentVideoAdapter = nullptr;
            if (closedCallback) closedCallback();
            self->PreloadRewardVideo(placementName);
        });
}

// ---- Listeners and ads off ---------------------------------------------------------------

void AdsManager::RegisterRewardedLoadedCallback(const void* owner, AdCallback callback) {
    if (isDestroyed) return;
    // A repeated registration keeps the first callback; an owner that wants another one has to
    // unregister first.
    for (const Listener& listener : rewardedVideoLoadedListeners)
        if (listener.owner == owner) return;
    rewardedVideoLoadedListeners.push_back({owner, std::move(callback)});
}

void AdsManager::UnRegisterRewardedLoadedCallback(const void* owner) {
    if (isDestroyed) return;
    std::erase_if(rewardedVideoLoadedListeners, [owner](const Listener& l) { return l.owner == owner; });
}

void AdsManager::TriggerRewardedLoadCallback() {
    const std::vector<Listener> listeners = rewardedVideoLoadedListeners;  // a listener may unregister
    for (const Listener& listener : listeners)
        if (listener.callback) listener.callback();
}

void AdsManager::TurnOffAds() {
    isAdsTurnOff = true;
    HideAllAds();
}

// Rewarded videos are left alone: neither a loaded one nor a running request is touched.
void AdsManager::HideAllAds() {
    if (currentBannerAdapter) currentBannerAdapter->HideBanner();
    if (currentInterAdapter) currentInterAdapter->HideInterstitial();
}

}  // namespace ads
