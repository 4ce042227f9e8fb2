/*
 * Stands in for an ad network with views drawn by the game: requests start a timed load or show a
 * view, and the outcome goes back to the caller through the members of events. A full-screen ad's
 * ready flag is set before its loaded event and cleared when it is shown, so one load serves one
 * show. The banner's flag stays set, so it can be hidden and shown again. Awake must run before a
 * full-screen show, as it fills views_ and wires the buttons.
 */
#include "ads/HouseMediation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "locale_audio/SoundManager.h"
#include "progress/Constant.h"

namespace ads {

void HouseMediation::Awake() {
    views_ = BuildHouseAdViews(*gameObject());
    views_.banner.button->AddListener([this] { Raise(events.onBannerAdClickedEvent); });
    views_.interstitial.close->AddListener([this] { CloseInterstitial(); });
    views_.interstitial.play->AddListener([this] {
        // The click is raised before the close, so listeners hear of it while the ad still counts
        // as open.
        Raise(events.onInterstitialAdClickedEvent);
        CloseInterstitial();
    });
    views_.rewarded.more->AddListener([this] { Raise(events.onRewardedVideoAdClickedEvent); });
    views_.rewarded.done->AddListener([this] { CloseRewarded(); });
    views_.rewarded.close->AddListener([this] { CloseRewarded(); });
}

// Skipped features use up a turn too: with turn_ at 3 and feature 3 passed over, feature 4 is
// returned and turn_ ends at 5. If the loop passes over every feature, the next one is returned
// regardless, so there is always an ad to show.
const HouseCreative& HouseMediation::NextCreative() {
    for (int tried = 0; tried < HouseCreativeCount(); ++tried) {
        const HouseCreative& creative = HouseCreativeAt(turn_++);
        if (!(creative.advertisesDestroyMode && progress::Constant::IS_DESTRUCTIVE())) return creative;
    }
    return HouseCreativeAt(turn_++);
}

void HouseMediation::init(const std::string&) { LoadRewarded(); }

// The callback is taken by value so that the sequence keeps its own copy across the wait; the
// lambdas passed in are temporaries.
engine::Sequence HouseMediation::AfterLoading(std::function<void()> loaded) {
    co_await engine::WaitSecondsRealtime(LOAD_SECONDS);
    loaded();
}

void HouseMediation::loadBanner() {
    StartSequence(AfterLoading([this] {
        bannerLoaded_ = true;
        Raise(events.onBannerAdLoadedEvent);
    }));
}

void HouseMediation::displayBanner() {
    // A banner already up is left alone, so repeated calls do not use up turns.
    if (bannerLoaded_ && views_.banner.root && !views_.banner.root->ActiveSelf()) views_.banner.Show(NextCreative());
}

void HouseMediation::hideBanner() {
    if (views_.banner.root) views_.banner.root->SetActive(false);
}

void HouseMediation::loadInterstitial() {
    StartSequence(AfterLoading([this] {
        interstitialReady_ = true;
        Raise(events.onInterstitialAdReadyEvent);
    }));
}

void HouseMediation::showInterstitial() {
    if (!interstitialReady_) {
        Raise(events.onInterstitialAdShowFailedEvent, std::string("no house interstitial is loaded"));
        return;
    }
    interstitialReady_ = false;
    FreezeGame(true);
    views_.interstitial.Show(NextCreative());
    Raise(events.onInterstitialAdOpenedEvent);
}

void HouseMediation::CloseInterstitial() {
    // Keeps a second close from restoring the time scale and raising the closed event again.
    if (!views_.interstitial.root->ActiveSelf()) return;
    views_.interstitial.root->SetActive(false);
    FreezeGame(false);
    Raise(events.onInterstitialAdClosedEvent);
}

void HouseMediation::LoadRewarded() {
    StartSequence(AfterLoading([this] {
        rewardedAvailable_ = true;
        Raise(events.onRewardedVideoAvailabilityChangedEvent, true);
    }));
}

void HouseMediation::showRewardedVideo() {
    if (!rewardedAvailable_) return;
    rewardedAvailable_ = false;
    Raise(events.onRewardedVideoAvailabilityChangedEvent, false);
    FreezeGame(true);
    views_.rewarded.Show(NextCreative());
    Raise(events.onRewardedVideoAdOpenedEvent);
    playing_ = StartSequence(PlayRewarded());
}

engine::Sequence HouseMediation::PlayRewarded() {
    // Measured in unscaled time, because FreezeGame has set the time scale to 0. The end is fixed
    // once, so slow frames do not lengthen the video: 1.5 seconds in, left is 3.5.
    const double end = scene().time.unscaledTime + REWARDED_SECONDS;
    for (double left = REWARDED_SECONDS; left > 0; left = end - scene().time.unscaledTime) {
        views_.rewarded.ShowProgress(left, REWARDED_SECONDS);
        co_await engine::NextFrame();
    }
    views_.rewarded.ShowEarned();
    Raise(events.onRewardedVideoAdRewardedEvent, REWARD_AMOUNT, std::string(REWARD_NAME));
}

void HouseMediation::CloseRewarded() {
    if (!views_.rewarded.root->ActiveSelf()) return;
    StopSequence(playing_);  // closed early: the countdown ends unpaid
    views_.rewarded.root->SetActive(false);
    FreezeGame(false);
    Raise(events.onRewardedVideoAdClosedEvent);
    // Only init and this call load a rewarded video, so the next one is offered LOAD_SECONDS after
    // a close.
    LoadRewarded();
}

void HouseMediation::FreezeGame(bool frozen) {
    // As a phone's ad takes the sound with the screen: no hum or thrust under the ad.
    if (locale_audio::SoundManager* sounds = locale_audio::SoundManager::Instance()) sounds->HoldLoops(frozen);
    engine::Time& time = scene().time;
    if (frozen) {
        // Freezing and unfreezing must alternate: a second freeze in a row would save 0 as the
        // scale to go back to.
        timeScaleBeforeAd_ = time.timeScale;
        time.timeScale = 0;
    } else {
        time.timeScale = timeScaleBeforeAd_;
    }
}

}  // namespace ads
