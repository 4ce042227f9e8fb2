#pragma once
// The social login as the game sees it: initialisation and app activation, login and logout,
// whether the token is still valid, and the current user.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/SingletonPersistent.h"

namespace services {

struct UserProfile {
    std::string Id, Name, PhotoURL;
};

class SocialAccount : public foundation::SingletonPersistent<SocialAccount> {
public:
    // Initialises the layer once and reports app activation; `callback` runs after that,
    // except when someone else's initialisation is still under way.
    void FBAppActive(std::function<void()> callback);
    void onFacebookLoginRequest();
    void onFacebookLogoutRequest();
    bool HasAccessToken() const;
    // A still-valid login raises the login event.
    void CheckStatus();
    void RequestCurrentUser(std::function<void(const UserProfile&)> callback, bool forceRefresh);
    // The user's id with a valid token, else empty.
    std::string GetUserID() const;
    std::string GetUserName() const { return currentUser ? currentUser->Name : ""; }

    std::function<void()> LoginSuccessEvent;
    std::function<void()> LogoutSuccessEvent;
    const std::vector<std::string> permissions = {"public_profile", "user_friends"};

protected:
    void OnApplicationPause(bool paused) override;

private:
    std::optional<UserProfile> currentUser;
};

}  // namespace services
