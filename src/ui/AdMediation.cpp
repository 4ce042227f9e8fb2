/*
 * Forwards ad requests to the callbacks last handed to Use. Where the matching callback is empty,
 * `closed` is run here instead, so a caller that carries on from `closed` is not left waiting.
 */
#include "ui/AdMediation.h"

namespace ui {

namespace ads {
namespace {
Mediation& Current() {
    static Mediation mediation;
    return mediation;
}
}  // namespace

void Use(Mediation mediation) { Current() = std::move(mediation); }

bool IsRewardedVideoReady() { return Current().isRewardedVideoReady && Current().isRewardedVideoReady(); }

void ShowRewardedVideo(std::function<void()> rewarded, std::function<void()> closed) {
    // When no video is ready, `closed` runs alone and no reward is given.
    if (Current().showRewardedVideo && IsRewardedVideoReady())
        Current().showRewardedVideo(std::move(rewarded), std::move(closed));
    else if (closed)
        closed();
}

void ShowInterstitial(std::function<void()> closed) {
    if (Current().showInterstitial)
        Current().showInterstitial(std::move(closed));
    else if (closed)
        closed();
}

void ShowBanner(bool shown) {
    if (Current().showBanner) Current().showBanner(shown);
}

}  // namespace ads

}  // namespace ui
