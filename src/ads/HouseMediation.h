#pragma once
// The desktop's ad-mediation layer: the game's own house ads, drawn over the game. Loads
// succeed after a short delay; the interstitial closes with its close button; the rewarded
// video counts down and grants its reward when the count runs out, or closes early unpaid. While a full-screen ad is up
// the game stands still, as it does on a phone when an ad takes the screen.
#include <functional>
#include <string>

#include "ads/AdMediation.h"
#include "ads/HouseAdViews.h"
#include "engine/scene/Component.h"

namespace ads {

class HouseMediation final : public engine::Component, public AdMediation {
public:
    static constexpr const char* KEY = "house";      // the key the game starts it with
    static constexpr double LOAD_SECONDS = 0.5;      // every load takes this long
    static constexpr double REWARDED_SECONDS = 5.0;  // the length of a rewarded video
    static constexpr int REWARD_AMOUNT = 1;
    static constexpr const char* REWARD_NAME = "Reward";

    void Awake() override;

    void init(const std::string& key) override;
    void setUserId(const std::string&) override {}
    void loadBanner() override;
    void displayBanner() override;
    void hideBanner() override;
    void loadInterstitial() override;
    bool isInterstitialReady() const override { return interstitialReady_; }
    void showInterstitial() override;
    bool isRewardedVideoAvailable() const override { return rewardedAvailable_; }
    void showRewardedVideo() override;
    void onApplicationPause(bool) override {}

    const HouseAdViews& Views() const { return views_; }

private:
    engine::Sequence AfterLoading(std::function<void()> loaded);
    engine::Sequence PlayRewarded();
    void CloseInterstitial();
    void CloseRewarded();
    void LoadRewarded();
    void FreezeGame(bool frozen);
    // The next feature to advertise, passing over the mode the player is in.
    const HouseCreative& NextCreative();

    HouseAdViews views_;
    bool bannerLoaded_ = false;
    bool interstitialReady_ = false;
    bool rewardedAvailable_ = false;
    int turn_ = 0;                    // which feature the next ad shows
    engine::SequenceHandle playing_;  // the rewarded video's countdown
    float timeScaleBeforeAd_ = 1;
};

}  // namespace ads
