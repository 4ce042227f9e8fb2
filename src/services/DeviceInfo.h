#pragma once
// Who and what the device is, as the backend is told: platform, advertising id, device id,
// country, model, OS, and the player id the backend issues (kept under "ZKUID").
#include <functional>
#include <string>

#include "engine/sequence/Sequence.h"
#include "foundation/Singleton.h"
#include "services/GameInfo.h"

// The player-id request's body; key order as declared.
namespace services {

struct AuthenInfo {
    std::string advertisingId, developerDeviceId, bundleId, platform, country, device, osVersion, playerId, facebookId;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("advertisingId", self.advertisingId);
        visit("developerDeviceId", self.developerDeviceId);
        visit("bundleId", self.bundleId);
        visit("platform", self.platform);
        visit("country", self.country);
        visit("device", self.device);
        visit("osVersion", self.osVersion);
        visit("zkUid", self.playerId);
        visit("facebookId", self.facebookId);
    }
};

class DeviceInfo : public foundation::Singleton<DeviceInfo> {
public:
    static constexpr size_t MAX_ID_LENGTH = 128;

    // Fills the record once; `callback` runs when the advertising id is known or known to be
    // unavailable. A second call does nothing.
    void Init(std::function<void()> callback);
    // Asks the backend for the player id. A second request while one runs ends at once and
    // its callback never runs. `facebookId` is the social user id, empty when not logged in.
    engine::Sequence RequestingPlayerId(GameInfo gameInfo, std::function<void(const std::string&)> callback,
                                        std::string facebookId = "");

    // The id in a player-id answer: the text between the first and second colon once braces
    // and quotes are gone. None when there is no such piece or it is not a plain id.
    static std::optional<std::string> IdFromAnswer(std::string body);

    const std::string& Platform() const { return platform; }
    const std::string& AdvertisingID() const { return advertisingID; }
    const std::string& DeveloperDeviceID() const { return developerDeviceID; }
    int LimitedAdTrackingInteger() const { return limitedAdTrackingInteger; }
    const std::string& Country() const { return country; }
    const std::string& DeviceModel() const { return deviceModel; }
    const std::string& OsVersion() const { return osVersion; }
    const std::string& PlayerId() const { return playerId; }
    bool IsRequestingPlayerId() const { return isRequestingPlayerId; }
    // Init has run and the advertising id is known or known to be unavailable.
    bool IsLoaded() const { return isLoaded; }

private:
    std::string platform, advertisingID, developerDeviceID, country, deviceModel, osVersion, playerId;
    int limitedAdTrackingInteger = 0;
    bool isInitialized = false;
    bool isLoaded = false;
    bool isRequestingPlayerId = false;
};

}  // namespace services
