#pragma once
// One ad network in the waterfall: its class name, key and placements. Every call takes the
// game's placement name and forwards to the network with that placement's own id. Misuse (not
// initialised, a placement not in the list, a network class the game does not carry) is logged
// as an error and the call answers false, so a bad configuration never ends the game.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ads/AdPointcuts.h"
#include "ads/IAdNetwork.h"

namespace ads {

struct AdAdapter {
    std::string AdNetwork;  // the network class's short name in AdNetworkRegistry
    std::string Key;
    std::vector<Placement> Placements;

    std::shared_ptr<IAdNetwork> handler;
    bool isLoaded = false;
    std::map<std::string, Placement> placementsDict;

    // Once; false when the network class is unknown.
    bool Initialize();
    void RefreshPlacementsDict();

    bool IsVideoReady(const std::string& name);
    bool ShowBanner(const std::string& name, AdCallback loaded, AdErrorCallback error);
    bool HasPreloadedInterstitial(const std::string& name);
    bool PreloadInterstitial(const std::string& name, AdCallback loaded, AdErrorCallback error);
    bool ShowInterstitial(const std::string& name, AdCallback display, AdCallback closed);
    bool PreloadRewardVideo(const std::string& name, AdCallback loaded, AdErrorCallback error);
    bool ShowRewardVideo(const std::string& name, AdRewardCallback reward, AdCallback display, AdCallback closed);
    void HideBanner();
    void HideInterstitial();
    void HideRewardedVideo();

private:
    // The network's id of the game's placement, or none (logged).
    const Placement* Find(const std::string& name) const;
};

}  // namespace ads
