/*
 * Records what the ad module asks for and lets a test play the network's side by hand. The
 * overridden calls only note their arguments, add to counters or set bannerShown, and raise no
 * events. The commands raise the events, so a test can check a request first and then choose its
 * outcome, in whatever order it likes.
 */
#pragma once
// An ad-mediation layer that does what a test tells it: every call is counted, and loads,
// failures, opens, clicks, rewards and closes happen only on command.
#include <string>
#include <vector>

#include "ads/AdMediation.h"

namespace ads {

class ScriptedMediation final : public AdMediation {
public:
    // The calls, as made.
    void init(const std::string& key) override { keys.push_back(key); }
    void setUserId(const std::string& userID) override { userIDs.push_back(userID); }
    void loadBanner() override { ++bannerLoads; }
    // bannerShown follows the display and hide calls alone, whether or not LoadBanner was ever
    // used.
    void displayBanner() override {
        ++bannerDisplays;
        bannerShown = true;
    }
    void hideBanner() override {
        ++bannerHides;
        bannerShown = false;
    }
    void loadInterstitial() override { ++interstitialLoads; }
    bool isInterstitialReady() const override { return interstitialReady; }
    // Leaves interstitialReady as it is: the ad counts as ready until the test calls
    // OpenInterstitial or FailInterstitialShow.
    void showInterstitial() override { ++interstitialShows; }
    bool isRewardedVideoAvailable() const override { return rewardedAvailable; }
    void showRewardedVideo() override { ++rewardedShows; }
    void onApplicationPause(bool paused) override { pauses.push_back(paused); }

    // The commands.
    void LoadBanner() { Raise(events.onBannerAdLoadedEvent); }
    void FailBanner(const std::string& error) { Raise(events.onBannerAdLoadFailedEvent, error); }
    void ClickBanner() { Raise(events.onBannerAdClickedEvent); }
    void LoadInterstitial() {
        // Set before the event is raised, so a listener that asks isInterstitialReady at once gets
        // true.
        interstitialReady = true;
        Raise(events.onInterstitialAdReadyEvent);
    }
    void FailInterstitialLoad(const std::string& error) { Raise(events.onInterstitialAdLoadFailedEvent, error); }
    void OpenInterstitial() {
        // Opening uses up the loaded ad, so a listener of the opened event already finds none
        // ready.
        interstitialReady = false;
        Raise(events.onInterstitialAdOpenedEvent);
    }
    void ClickInterstitial() { Raise(events.onInterstitialAdClickedEvent); }
    void CloseInterstitial() { Raise(events.onInterstitialAdClosedEvent); }
    void FailInterstitialShow(const std::string& error) {
        interstitialReady = false;
        Raise(events.onInterstitialAdShowFailedEvent, error);
    }
    // Raises the event even when the value is unchanged, so a test can send the same availability
    // twice.
    void SetRewardedAvailable(bool available) {
        rewardedAvailable = available;
        Raise(events.onRewardedVideoAvailabilityChangedEvent, available);
    }
    // Unlike OpenInterstitial, this leaves the availability alone; a test that wants it gone calls
    // SetRewardedAvailable(false) itself.
    void OpenRewarded() { Raise(events.onRewardedVideoAdOpenedEvent); }
    void ClickRewarded() { Raise(events.onRewardedVideoAdClickedEvent); }
    void Reward(int amount, const std::string& name) { Raise(events.onRewardedVideoAdRewardedEvent, amount, name); }
    void CloseRewarded() { Raise(events.onRewardedVideoAdClosedEvent); }

    // Arguments are kept in call order, so repeated calls show up as further entries.
    std::vector<std::string> keys, userIDs;
    std::vector<bool> pauses;
    int bannerLoads = 0, bannerDisplays = 0, bannerHides = 0;
    int interstitialLoads = 0, interstitialShows = 0, rewardedShows = 0;
    bool bannerShown = false;
    bool interstitialReady = false;
    bool rewardedAvailable = false;
};

}  // namespace ads
