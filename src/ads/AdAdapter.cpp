/*
 * Turns the game's placement names into one ad network's own ids and passes the calls on to that
 * network. Initialize must come first: it makes the handler and builds the name index that Find
 * reads. The calls that take a name go through Find, whose non-null answer also proves that
 * handler is set. A true from a show or preload call means it was forwarded; what became of the ad
 * comes back through the callbacks.
 */
#include "ads/AdAdapter.h"

#include "ads/AdNetworkRegistry.h"
#include "foundation/Logger.h"

namespace ads {

// isLoaded is set only once the handler exists, so a failed call can be tried again, while a
// repeat after success neither remakes the handler nor rereads Placements.
bool AdAdapter::Initialize() {
    if (isLoaded) return true;
    handler = AdNetworkRegistry::Create(AdNetwork);
    if (!handler) {
        foundation::Logger::Error("no ad network class named \"Zentrik.AdsModule." + AdNetwork + "\"");
        return false;
    }
    handler->Initialize(Key);
    isLoaded = true;
    RefreshPlacementsDict();
    return true;
}

// try_emplace keeps the first of two placements with one name: with ids a1 then a2 under
// BANNER_PC, Find gives a1. Call this again after changing Placements.
void AdAdapter::RefreshPlacementsDict() {
    placementsDict.clear();
    for (const Placement& placement : Placements) placementsDict.try_emplace(placement.Name, placement);
}

// The pointer leads into placementsDict, so it is good only until the next RefreshPlacementsDict.
const Placement* AdAdapter::Find(const std::string& name) const {
    if (!handler) {
        foundation::Logger::Error("You have to call Initialize this adapter first");
        return nullptr;
    }
    auto found = placementsDict.find(name);
    if (found == placementsDict.end()) {
        foundation::Logger::Error("ad network " + AdNetwork + " has no placement named \"" + name + "\"");
        return nullptr;
    }
    return &found->second;
}

bool AdAdapter::IsVideoReady(const std::string& name) {
    const Placement* placement = Find(name);
    return placement && handler->HasRewardedVideoAt(placement->ID);
}

// On false neither callback runs, so the caller must carry on by itself.
bool AdAdapter::ShowBanner(const std::string& name, AdCallback loaded, AdErrorCallback error) {
    const Placement* placement = Find(name);
    if (placement) handler->ShowBanner(placement->ID, std::move(loaded), std::move(error));
    return placement;
}

bool AdAdapter::HasPreloadedInterstitial(const std::string& name) {
    const Placement* placement = Find(name);
    return placement && handler->HasPreloadedInterstitialAt(placement->ID);
}

bool AdAdapter::PreloadInterstitial(const std::string& name, AdCallback loaded, AdErrorCallback error) {
    const Placement* placement = Find(name);
    if (placement) handler->PreloadInterstitial(placement->ID, std::move(loaded), std::move(error));
    return placement;
}

bool AdAdapter::ShowInterstitial(const std::string& name, AdCallback display, AdCallback closed) {
    const Placement* placement = Find(name);
    if (placement) handler->ShowInterstitial(placement->ID, std::move(display), std::move(closed));
    return placement;
}

bool AdAdapter::PreloadRewardVideo(const std::string& name, AdCallback loaded, AdErrorCallback error) {
    const Placement* placement = Find(name);
    if (placement) handler->PreloadRewardedVideo(placement->ID, std::move(loaded), std::move(error));
    return placement;
}

bool AdAdapter::ShowRewardVideo(const std::string& name, AdRewardCallback reward, AdCallback display,
                                AdCallback closed) {
    const Placement* placement = Find(name);
    if (placement) handler->ShowRewardedVideo(placement->ID, std::move(reward), std::move(display), std::move(closed));
    return placement;
}

// There is no name to look up, so the handler is checked directly and a call before Initialize
// quietly does nothing.
void AdAdapter::HideBanner() {
    if (handler) handler->HideBanner();
}

void AdAdapter::HideInterstitial() {
    if (handler) handler->HideInterstitial();
}

void AdAdapter::HideRewardedVideo() {
    if (handler) handler->HideRewardedVideo();
}

}  // namespace ads
