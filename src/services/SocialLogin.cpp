/*
 * Plays the social network locally: LogIn makes a token from the desktop user, and GraphQuery
 * answers from the same user while a token is held. Completions run inside the call itself, before
 * it returns.
 */
#include "services/SocialLogin.h"

#include <uuid/uuid.h>
#include <nlohmann/json.hpp>

namespace services {

SocialLogin& SocialLogin::Main() {
    static SocialLogin layer;
    return layer;
}

void SocialLogin::Initialize(std::function<void()> completion) {
    initialized = true;
    if (completion) completion();
}

void SocialLogin::LogIn(const std::vector<std::string>&, std::function<void(bool)> completion) {
    if (desktopUser) {
        uuid_t uuid;
        uuid_generate_random(uuid);
        // Room for the 36 characters of a UUID and the closing null.
        char text[37];
        uuid_unparse_lower(uuid, text);
        token = AccessToken{desktopUser->id, text, std::chrono::system_clock::now() + desktopUser->tokenLife};
    }
    if (completion) completion(token.has_value());
}

void SocialLogin::LogAppEvent(const std::string&, std::optional<double>) {}

void SocialLogin::GraphQuery(const std::string& query, std::function<void(std::optional<std::string>)> result) {
    if (!result) return;
    // Only queries that start with "me?" are answered, whatever fields they name.
    if (!token || !desktopUser || query.rfind("me?", 0) != 0) return result(std::nullopt);
    // Nests the address as picture, data, url, the path RequestCurrentUser walks.
    nlohmann::json me = {{"id", desktopUser->id},
                         {"name", desktopUser->name},
                         {"picture", {{"data", {{"url", desktopUser->photoUrl}}}}}};
    result(me.dump());
}

}  // namespace services
