#pragma once
// The network-neutral ad module's names and records: the game's placements, the ad kinds, one
// placement of one network, and the module's timing values.
#include <string>

namespace ads {

struct AdPointcuts {
    static constexpr const char* BANNER_PC = "BANNER_PC";
    static constexpr const char* INTERSTITIAL_PC = "INTERSTITIAL_PC";
    static constexpr const char* REWARDED_VIDEO_PC = "VIDEO_PC";
};

struct AdType {
    static constexpr const char* BANNER = "BANNER";
    static constexpr const char* INTERSTITIAL = "INTERSTITIAL";
    static constexpr const char* REWARDED_VIDEO = "REWARDED_VIDEO";
};

struct Placement {
    std::string Name;  // the game's placement name (AdPointcuts)
    std::string Type;  // an AdType
    std::string ID;    // the network's own placement id
};

struct AdsFrequencyDef {
    int Interstitial = 30;  // seconds between interstitials
    int RewardedVideo = 0;
    int BannerRefreshing = 30;  // seconds a delivered banner stays before the next is asked for
};

}  // namespace ads
