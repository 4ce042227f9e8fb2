#pragma once
// One ad network behind the ad module. Placement names here are the network's own ids. Each
// load or show request ends with exactly one of its two callbacks, on the frame thread.
#include <functional>
#include <string>

namespace ads {

using AdCallback = std::function<void()>;
using AdErrorCallback = std::function<void(const std::string& error)>;
using AdRewardCallback = std::function<void(int amount, const std::string& itemName)>;

class IAdNetwork {
public:
    virtual ~IAdNetwork() = default;
    virtual void Initialize(const std::string& sdkKey) = 0;
    virtual void ShowBanner(const std::string& placementName, AdCallback loadedCallback,
                            AdErrorCallback errorCallback) = 0;
    virtual bool HasPreloadedInterstitialAt(const std::string& placementName) = 0;
    virtual void PreloadInterstitial(const std::string& placementName, AdCallback loadedCallback,
                                     AdErrorCallback errorCallback) = 0;
    virtual void ShowInterstitial(const std::string& placementName, AdCallback displayCallback,
                                  AdCallback adCloseCallback) = 0;
    virtual bool HasRewardedVideoAt(const std::string& placementName) = 0;
    virtual void PreloadRewardedVideo(const std::string& placementName, AdCallback loadedCallback,
                                      AdErrorCallback errorCallback) = 0;
    virtual void ShowRewardedVideo(const std::string& placementName, AdRewardCallback rewardCallback,
                                   AdCallback displayCallback, AdCallback adCloseCallback) = 0;
    virtual void HideBanner() = 0;
    virtual void HideInterstitial() = 0;
    virtual void HideRewardedVideo() = 0;
};

}  // namespace ads
