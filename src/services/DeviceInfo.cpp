/*
 * Collects the device description once in Init, then sends it to the backend to obtain a player
 * id. Init must run before RequestingPlayerId, which builds its body from the members Init fills.
 * The device id and player id are kept in the key-value store and so survive a restart; the other
 * values are read afresh in each run.
 */
#include "services/DeviceInfo.h"

#include <sys/utsname.h>
#include <uuid/uuid.h>

#include <algorithm>

#include "foundation/Logger.h"
#include "foundation/OfflineData.h"
#include "progress/SaveString.h"
#include "services/BackendRequest.h"
#include "services/NativeBridge.h"

namespace services {

namespace {
// The desktop has no platform device id: one is made once and kept.
constexpr const char* DEVICE_ID_KEY = "DEVICE_ID";

std::string StoredDeviceId() {
    std::string id = foundation::OfflineData::GetString(DEVICE_ID_KEY);
    if (!id.empty()) return id;
    uuid_t uuid;
    uuid_generate_random(uuid);
    // A UUID's text form has 36 characters, plus one for the terminating null.
    char text[37];
    uuid_unparse_lower(uuid, text);
    foundation::OfflineData::SetString(DEVICE_ID_KEY, text);
    return text;
}
}  // namespace

void DeviceInfo::Init(std::function<void()> callback) {
    if (isInitialized) return;
    isInitialized = true;
    // Zeroed first, so if uname fails its fields read as empty text, not garbage.
    utsname system{};
    uname(&system);
    deviceModel = std::string(system.sysname) + " " + system.machine;
    developerDeviceID = StoredDeviceId();
    country = NativeBridge::GetCountryCode();
    std::transform(country.begin(), country.end(), country.begin(),
                   [](unsigned char c) { return char(std::toupper(c)); });
    playerId = foundation::OfflineData::GetString(progress::SaveString::PLAYER_ID);
    osVersion = std::string(system.sysname) + " " + system.release;
    platform = "Android";
    // The desktop offers no advertising id.
    limitedAdTrackingInteger = 1;
    advertisingID = "UNKNOWN";
    isLoaded = true;
    if (callback) callback();
}

std::optional<std::string> DeviceInfo::IdFromAnswer(std::string body) {
    // Without braces and quotes, {"id":"abc"} becomes id:abc, and the piece after the first colon
    // is abc. Text with no colon gives no id.
    std::erase_if(body, [](char c) { return c == '{' || c == '}' || c == '"'; });
    const size_t first = body.find(':');
    if (first == std::string::npos) return std::nullopt;
    const size_t second = body.find(':', first + 1);
    std::string id = body.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    // The id goes into log lines and request bodies: printable text only.
    const bool plain = !id.empty() && id.size() <= MAX_ID_LENGTH &&
                       std::all_of(id.begin(), id.end(), [](unsigned char c) { return c > 0x20 && c < 0x7f; });
    if (!plain) return std::nullopt;
    return id;
}

engine::Sequence DeviceInfo::RequestingPlayerId(GameInfo gameInfo, std::function<void(const std::string&)> callback,
                                                std::string facebookId) {
    if (isRequestingPlayerId) co_return;
    isRequestingPlayerId = true;
    // With tracking limited, the "UNKNOWN" from Init is sent as empty text, and the member stays
    // empty afterwards.
    if (limitedAdTrackingInteger != 0) advertisingID.clear();
    // The values are matched by position and are all strings, so their order must follow the
    // declaration in AuthenInfo; the compiler would not notice a swap.
    AuthenInfo info{advertisingID, developerDeviceID, gameInfo.bundleId, platform,  country,
                    deviceModel,   osVersion,         playerId,          facebookId};
    auto request = BackendRequest::PostRecord(gameInfo, gameInfo.playerAuthAPI, info);
    co_await request;
    const engine::net::Response& answer = request->Result();
    using engine::net::Outcome;
    if (answer.outcome == Outcome::NetworkError || answer.outcome == Outcome::HttpError) {
        foundation::Logger::Error(std::to_string(answer.status) + " - Authen Error with message: " + answer.error);
    } else if (answer.status == 200) {
        if (auto id = IdFromAnswer(answer.body)) {
            playerId = *id;
            foundation::OfflineData::SetString(progress::SaveString::PLAYER_ID, playerId);
        } else {
            // Only the copy in memory is cleared. The stored id is untouched and is read again by
            // Init in the next run. A network or HTTP error leaves both as they were.
            playerId.clear();
            foundation::Logger::Error("the player-id answer holds no id");
        }
    }
    // Runs after a failure too, with whatever id is held, possibly an empty one. The running flag
    // is still set here, so a request started from inside the callback ends at once.
    if (callback) callback(playerId);
    isRequestingPlayerId = false;
}

}  // namespace services
