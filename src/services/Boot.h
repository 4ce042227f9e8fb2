#pragma once
// The first object of the game that runs: starts tracking, reads the device, brings up the
// services, asks the backend for the player id and the configuration and hands its values on.
// Offline (no network, or no backend address configured) it ends after the local steps and
// the game plays on its defaults; a later focus gain with a connection asks again.
//
// Start-up never holds the game back: the first level starts while it runs.
#include <functional>
#include <optional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/sequence/Sequence.h"
#include "services/GameConfig.h"
#include "services/GameInfo.h"

// What start-up hands to the layers above services; each may be left empty.
namespace services {

struct BootHooks {
    std::function<void()> initializeLocalization;
    // False when there is no level loader to take the star list.
    std::function<bool(const std::vector<StarConfig>&)> setupStars;
    std::function<void(int seconds)> setAdsFrequency;
};

class Boot : public engine::Component {
public:
    // Must be given before the object's first frame; without it start-up does not run.
    void Configure(GameInfo info, BootHooks hooks = {});
    // The destructive mode the command line chose: configurations then leave the mode alone.
    void KeepMode(bool destructive) { keptMode = destructive; }

    bool IsInternetConnected() const { return isInternetConnected; }
    bool IsBootLoaded() const { return isBootLoaded; }
    // The interstitial interval last applied, in whole seconds.
    int AdsFrequency() const { return adsFrequency; }

    void OnGameConfigResponse(const GameConfig& config);

    bool ForceTestOfflineData = false;  // never ask the backend for the configuration

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    engine::Sequence StartLoadingGame();
    void OnInternetConnectionResponse(bool isConnected);
    void OnPlayerId(const std::string& playerId);
    // Network reachability, and a backend to reach: an empty address means none.
    bool BackendReachable() const;
    bool ForceLoadDefault() const;

    std::optional<GameInfo> gameInfo;
    BootHooks hooks;
    std::optional<bool> keptMode;
    bool isInternetConnected = false;
    bool isBootLoaded = false;
    int adsFrequency = 0;
};

}  // namespace services
