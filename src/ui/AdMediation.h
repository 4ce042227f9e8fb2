#pragma once
// What the screens ask of the ad mediation: whether a rewarded video is ready, showing one,
// the interstitial between levels, and the banner (shown once the splash is gone, kept off the
// design tool). The ad service plugs itself in with Use; until it does,
// no video is ever ready and every interstitial closes at once.
#include <functional>

namespace ui {

namespace ads {

struct Mediation {
    std::function<bool()> isRewardedVideoReady;
    // Calls `rewarded` when the player earned the reward and `closed` when the video is gone
    // (at once when none is ready); the two may come in either order.
    std::function<void(std::function<void()> rewarded, std::function<void()> closed)> showRewardedVideo;
    // Calls `closed` once it was shown or skipped.
    std::function<void(std::function<void()> closed)> showInterstitial;
    std::function<void(bool shown)> showBanner;
};

void Use(Mediation mediation);

bool IsRewardedVideoReady();
void ShowRewardedVideo(std::function<void()> rewarded, std::function<void()> closed);
void ShowInterstitial(std::function<void()> closed);
void ShowBanner(bool shown);

}  // namespace ads

}  // namespace ui
