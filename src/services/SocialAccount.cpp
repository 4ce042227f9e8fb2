/*
 * Tracks the player's social login on top of SocialLogin, which holds the token, while currentUser
 * caches the profile read with it. Activation initialises the layer and then runs CheckStatus;
 * that check and a successful login request both raise LoginSuccessEvent and start loading the
 * profile. Logout starts an upload through SyncDataManager before it drops token and profile.
 */
#include "services/SocialAccount.h"

#include <nlohmann/json.hpp>

#include "foundation/Logger.h"
#include "progress/Constant.h"
#include "services/SocialLogin.h"
#include "services/SyncDataManager.h"

namespace services {

void SocialAccount::FBAppActive(std::function<void()> callback) {
    SocialLogin& layer = SocialLogin::Main();
    if (layer.IsInitialized()) {
        layer.ActivateApp();
        if (callback) callback();
        return;
    }
    // Set before Initialize, so a second call made while the first is still waiting returns here
    // without running its callback.
    if (progress::Constant::isFBInit) return;
    progress::Constant::isFBInit = true;
    layer.Initialize([this, callback] {
        SocialLogin::Main().ActivateApp();
        if (callback) callback();
        // Runs only after the first initialisation. A later resume just activates the app, so it
        // does not raise the login event again.
        CheckStatus();
    });
}

void SocialAccount::OnApplicationPause(bool paused) {
    if (!paused) FBAppActive(nullptr);
}

// Stricter than IsLoggedIn, which asks only whether a token is present: with a token life of one
// hour this turns false once the hour has passed, while IsLoggedIn stays true until LogOut.
bool SocialAccount::HasAccessToken() const {
    const SocialLogin& layer = SocialLogin::Main();
    const auto& token = layer.CurrentAccessToken();
    return layer.IsInitialized() && token && token->expiry >= std::chrono::system_clock::now();
}

void SocialAccount::CheckStatus() {
    if (!SocialLogin::Main().IsInitialized() || !HasAccessToken()) return;
    if (LoginSuccessEvent) LoginSuccessEvent();
    RequestCurrentUser(nullptr, false);
}

void SocialAccount::onFacebookLoginRequest() {
    if (SocialLogin::Main().IsLoggedIn()) return;
    SocialLogin::Main().LogIn(permissions, [this](bool loggedIn) {
        if (!loggedIn) {
            foundation::Logger::Info("User Cancel");
            return;
        }
        if (LoginSuccessEvent) LoginSuccessEvent();
        RequestCurrentUser(nullptr, false);
    });
}

void SocialAccount::onFacebookLogoutRequest() {
    if (!SocialLogin::Main().IsLoggedIn()) return;
    // The upload starts while the token is still valid.
    if (SyncDataManager* sync = SyncDataManager::Instance()) sync->ForceSynchronizeData(true);
    SocialLogin::Main().LogOut();
    // A profile left here would answer the next RequestCurrentUser without a query, and GetUserID
    // would return the previous user's id after another login.
    currentUser.reset();
    if (LogoutSuccessEvent) LogoutSuccessEvent();
}

void SocialAccount::RequestCurrentUser(std::function<void(const UserProfile&)> callback, bool forceRefresh) {
    if (currentUser && !forceRefresh) {
        if (callback) callback(*currentUser);
        return;
    }
    SocialLogin::Main().GraphQuery("me?fields=id,name,picture{url}", [this, callback](std::optional<std::string> text) {
        // An answer without the expected members fails this query only.
        const auto json = nlohmann::json::parse(text.value_or(""), nullptr, false);
        // Returns a copy, null when the object or key is missing, so the nested calls below can
        // walk a path with gaps. Malformed text parses to a discarded value, which is not an
        // object and so gives null too.
        auto member = [](const nlohmann::json& object, const char* key) {
            static const nlohmann::json none;
            return object.is_object() && object.contains(key) ? object[key] : none;
        };
        const auto id = member(json, "id"), name = member(json, "name");
        const auto url = member(member(member(json, "picture"), "data"), "url");
        // Checked before the conversion to strings, which would throw on another JSON type. On
        // failure the cached profile stays and the callback is not run.
        if (!id.is_string() || !name.is_string() || !url.is_string()) {
            foundation::Logger::Error("the current user could not be read", "[FBManager]");
            return;
        }
        currentUser = UserProfile{id, name, url};
        if (callback) callback(*currentUser);
    });
}

std::string SocialAccount::GetUserID() const {
    if (!HasAccessToken()) return {};
    // The login event is raised before the profile query, so until that answers the id comes from
    // the token.
    return currentUser ? currentUser->Id : SocialLogin::Main().CurrentAccessToken()->userId;
}

}  // namespace services
