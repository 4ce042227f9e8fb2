/*
 * Runs the social login and the sync component against a test backend and checks which copy of the
 * save wins and when anything is uploaded. The constructor builds both components in the fixture's
 * scene and counts conflict events. LogIn then drives the path the sync needs: desktop user, login
 * request, access token, server fetch. Tests seed the server copy before LogIn, because the fetch
 * inside it decides whether there is a conflict.
 */
#include <nlohmann/json.hpp>

#include "ServiceFixture.h"
#include "services/DeviceInfo.h"
#include "services/SocialAccount.h"
#include "services/SocialLogin.h"
#include "services/SyncDataManager.h"

using namespace progress;
using namespace services;

using testbackend::Fault;

class CloudSaveTest : public ServiceFixture {
protected:
    CloudSaveTest() {
        DeviceInfo::Instance()->Init(nullptr);
        social = scene.CreateObject("FBManager")->AddComponent<SocialAccount>();
        sync = scene.CreateObject("SyncDataManager")->AddComponent<SyncDataManager>();
        sync->Configure(info);
        sync->DataConflictEvent = [this] { ++conflicts; };
        social->FBAppActive(nullptr);
    }
    void LogIn() {
        SocialLogin::Main().SetDesktopUser(SocialUser{"fb-9", "Ann", "https://example.com/ann.png"});
        social->onFacebookLoginRequest();
        ASSERT_TRUE(social->HasAccessToken());
        sync->OnFacebookLogin();
        // Waiting for the idle flag alone could succeed before the fetch has started, so the
        // request must have been seen as well.
        ASSERT_TRUE(RunUntil(
            [&] { return !backend.RequestsTo("/api/player/data/fetch").empty() && !sync->IsContactingServer(); }));
    }
    size_t Uploads() { return backend.RequestsTo("/api/player/data/save").size(); }
    SocialAccount* social = nullptr;
    SyncDataManager* sync = nullptr;
    int conflicts = 0;
};

TEST_F(CloudSaveTest, ADifferentServerCopyRaisesTheConflictAndPausesUploadNothingUntilAChoice) {
    // The save is JSON text inside a JSON field, hence the escaped quotes. Its 500 differs from
    // the local record, which is what raises the conflict.
    backend.SetSavedData(R"({"data":"{\"Currency\":500,\"IsAdsTurnOff\":true}"})");
    LogIn();
    EXPECT_EQ(conflicts, 1);
    EXPECT_TRUE(sync->IsConflictData);
    EXPECT_EQ(social->GetUserID(), "fb-9");
    // The first login asks for a player id carrying the social id.
    EXPECT_EQ(nlohmann::json::parse(backend.RequestsTo("/api/player/auth")[0].body)["facebookId"], "fb-9");

    // This changes only the local copy while the choice is open. The 7 must reach the local file,
    // and choosing the server's data later replaces it with 500 rather than adding to it.
    sync->LocalData().AddCurrency(7);
    scene.SendApplicationPause(true);
    scene.SendApplicationPause(false);
    RunSceneSeconds(0.3);
    EXPECT_EQ(Uploads(), 0u);
    // The local record was still saved.
    SaveGameData stored;
    stored.LoadLocal();
    EXPECT_EQ(stored.Currency(), 7);

    sync->OnChooseServerData();
    EXPECT_EQ(sync->LocalData().Currency(), 500);
    scene.SendApplicationPause(true);
    ASSERT_TRUE(RunUntil([&] { return Uploads() == 1 && !sync->IsContactingServer(); }));
    const auto body = nlohmann::json::parse(backend.RequestsTo("/api/player/data/save")[0].body);
    EXPECT_EQ(body["facebookId"], "fb-9");
    EXPECT_EQ(body["data"], R"({"Currency":500,"IsAdsTurnOff":true})");
}

TEST_F(CloudSaveTest, AnEmptyOrBrokenServerCopyIsNoConflict) {
    for (const char* stored : {R"({"data":""})", R"({"data":"{}"})", "not json", R"({"data":"[1,2"})"}) {
        backend.SetSavedData(stored);
        // Without this, LogIn's wait would be met by the fetch of the previous round. The conflict
        // count is not reset, so zero must hold across the rounds.
        backend.ClearRequests();
        LogIn();
        EXPECT_EQ(conflicts, 0) << stored;
        EXPECT_FALSE(sync->IsConflictData) << stored;
    }
}

TEST_F(CloudSaveTest, WithoutALoginPauseAndQuitSaveLocallyOnly) {
    sync->LocalData().AddCurrency(3);
    scene.SendApplicationQuit();
    RunSceneSeconds(0.2);
    SaveGameData stored;
    stored.LoadLocal();
    EXPECT_EQ(stored.Currency(), 3);
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(CloudSaveTest, AnExpiredTokenIsNoLogin) {
    // The negative lifetime makes the token expired on arrival, so the login leaves neither a
    // token nor a user id.
    SocialLogin::Main().SetDesktopUser(SocialUser{"fb-9", "Ann", "u", -std::chrono::seconds(1)});
    social->onFacebookLoginRequest();
    EXPECT_FALSE(social->HasAccessToken());
    EXPECT_EQ(social->GetUserID(), "");
}
