#pragma once
// The social-login layer the game talks to where a vendor SDK would be: initialise, report app
// activation, log in and out, the access token with its expiry, app events and graph queries.
// The desktop has no social network: initialisation completes at once and a login is
// cancelled unless a user was put in (tests, or a build that wires a real layer). The token
// stays in memory; it is never stored or written to a log.
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace services {

struct AccessToken {
    std::string userId;
    std::string token;
    std::chrono::system_clock::time_point expiry;
};

// A user the desktop layer logs in, with what its graph queries answer.
struct SocialUser {
    std::string id, name, photoUrl;
    std::chrono::system_clock::duration tokenLife = std::chrono::hours(1);
};

class SocialLogin {
public:
    static SocialLogin& Main();

    bool IsInitialized() const { return initialized; }
    void Initialize(std::function<void()> completion);
    // The desktop has no network to report the activation to.
    void ActivateApp() {}
    // `completion` runs with the login's outcome (logged in or not).
    void LogIn(const std::vector<std::string>& permissions, std::function<void(bool loggedIn)> completion);
    void LogOut() { token.reset(); }
    bool IsLoggedIn() const { return token.has_value(); }
    const std::optional<AccessToken>& CurrentAccessToken() const { return token; }
    // An app event, with a value to sum when the event has one.
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum);
    // The answer's JSON text, or none when the query failed.
    void GraphQuery(const std::string& query, std::function<void(std::optional<std::string>)> result);

    // Desktop: the user a login brings, or none for "cancelled".
    void SetDesktopUser(std::optional<SocialUser> user) { desktopUser = std::move(user); }

private:
    bool initialized = false;
    std::optional<AccessToken> token;
    std::optional<SocialUser> desktopUser;
};

}  // namespace services
