/*
 * Runs the start-up sequence against a local test backend: player id, queued tracking events,
 * remote configuration, then handing its values to hooks and constants. Tests prepare the store,
 * the backend's faults and the info fields first, since Configure gives Boot its settings, and
 * then run frames until Loaded. Requests move on only while frames run, so a check made straight
 * after StartBoot sees the state before any answer. The recorded backend requests show what was
 * asked, how often and in which order.
 */
#include <limits>
#include <nlohmann/json.hpp>

#include "ServiceFixture.h"
#include "foundation/Logger.h"
#include "progress/Constant.h"
#include "services/Boot.h"
#include "services/DeviceInfo.h"
#include "services/NativeBridge.h"
#include "services/TrackingManager.h"

using namespace foundation;
using namespace progress;
using namespace services;

using services::Boot;
using services::DeviceInfo;
using services::NativeBridge;
using services::TrackingManager;
using testbackend::Fault;

class BootTest : public ServiceFixture {
protected:
    // The reachability function is global, so it is put back for the tests that follow.
    ~BootTest() override { NativeBridge::SetReachability(nullptr); }
    Boot* StartBoot(services::BootHooks hooks = {}) {
        boot = scene.CreateObject("Boot")->AddComponent<Boot>();
        boot->Configure(info, std::move(hooks));
        return boot;
    }
    bool Loaded() {
        // Both conditions are needed, because the checks that follow read the result of the
        // configuration request. After five seconds of real time this returns false, and the
        // callers assert on it.
        return RunUntil(
            [&] { return boot->IsBootLoaded() && !services::RemoteConfig::Instance()->IsRequestingConfig(); });
    }
    std::vector<std::string> Paths() {
        std::vector<std::string> paths;
        for (const auto& r : backend.Requests()) paths.push_back(r.path);
        return paths;
    }
    Boot* boot = nullptr;
};

TEST_F(BootTest, OfflineStartQueuesItsEventsAndAsksNothing) {
    NativeBridge::SetReachability([] { return false; });
    StartBoot();
    ASSERT_TRUE(Loaded());
    // Runs past the queue's waiting time, so a send triggered by that time would have shown up as
    // a request.
    RunSceneSeconds(TrackingManager::WAITING_TIME + 0.5);
    EXPECT_EQ(TrackingManager::Instance()->QueuedEventNames(),
              (std::vector<std::string>{"open", "loading_start", "loading_end"}));
    EXPECT_TRUE(backend.Requests().empty());
    EXPECT_FALSE(boot->IsInternetConnected());

    // A focus gain still without a connection only stores that.
    scene.SendApplicationFocus(true);
    RunSceneSeconds(0.5);
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(BootTest, NoBackendAddressIsTheOfflinePath) {
    // An empty address is enough to count as offline, even though reachability is not overridden
    // here.
    info.apiURL.clear();
    StartBoot();
    ASSERT_TRUE(Loaded());
    EXPECT_FALSE(boot->IsInternetConnected());
    EXPECT_TRUE(backend.Requests().empty());
}

TEST_F(BootTest, AStoredPlayerIdSkipsTheIdRequestAndSendsTheQueueFirst) {
    foundation::OfflineData::SetString("ZKUID", "stored-id");
    StartBoot();
    ASSERT_TRUE(Loaded());
    ASSERT_TRUE(RunUntil([&] { return TrackingManager::Instance()->QueuedEventNames().empty(); }));
    const auto paths = Paths();
    EXPECT_EQ(std::count(paths.begin(), paths.end(), "/api/player/auth"), 0);
    // The id forces out the queue of the start-up so far, before the query.
    const auto batches = backend.RequestsTo("/api/tracking/event");
    ASSERT_FALSE(batches.empty());
    const auto first = nlohmann::json::parse(batches[0].body);
    EXPECT_EQ(first["zkUid"], "stored-id");
    // The batch holds just open and loading_start; loading_end is queued later in the start-up and
    // is not part of it.
    ASSERT_EQ(first["subMessages"].size(), 2u);
    EXPECT_EQ(first["subMessages"][1]["eventName"], "loading_start");
    EXPECT_EQ(nlohmann::json::parse(backend.RequestsTo("/api/game/config")[0].body)["zkUid"], "stored-id");
}

TEST_F(BootTest, WithoutAnIdTheQueryWaitsForTheIdRequestToEnd) {
    // A failed answer first (the id stays empty, so the second start-up asks again), then a slow one.
    for (Fault fault : {Fault::Status, Fault::Slow}) {
        backend.ClearRequests();
        // The first turn answers with status 500, the second answers correctly after 0.3 seconds,
        // which leaves time to watch the wait.
        backend.SetFault(fault, "/api/player/auth", 500, 0.3);
        *services::RemoteConfig::Instance() = services::RemoteConfig();
        // The old Boot has to go before a second one starts in the same scene.
        if (boot) scene.DestroyImmediate(boot->gameObject());
        StartBoot();
        ASSERT_TRUE(RunUntil([&] { return !backend.RequestsTo("/api/player/auth").empty(); }));
        // Frames are run one at a time, so a configuration query sent before the id request ends
        // would be caught.
        while (DeviceInfo::Instance()->IsRequestingPlayerId()) {
            EXPECT_TRUE(backend.RequestsTo("/api/game/config").empty());
            Frame();
        }
        ASSERT_TRUE(Loaded());
        EXPECT_EQ(backend.RequestsTo("/api/game/config").size(), 1u);
    }
    EXPECT_EQ(DeviceInfo::Instance()->PlayerId(), "player-1");
}

TEST_F(BootTest, TheConfigurationIsHandedOn) {
    // The interval has a fraction on purpose: 45.9 is cut to 45, not rounded to 46.
    backend.SetDocument(
        "config.json",
        R"({"cfgId":"c2","AdsTimeFrequency":45.9,"is_destructive":true,"StarsConfig":[{"position":2,"LevelName":9}]})");
    std::vector<services::StarConfig> stars;
    int adsSeconds = 0;
    services::BootHooks hooks;
    hooks.setupStars = [&](const std::vector<services::StarConfig>& s) {
        stars = s;
        return true;
    };
    hooks.setAdsFrequency = [&](int seconds) { adsSeconds = seconds; };
    // Both constants start with values other than those expected, so the checks below prove that
    // the answer changed them.
    Constant::DEFINE_MINIMUMLELVEL_SHOWING_ADS = 11;
    Constant::SetIS_DESTRUCTIVE(false);
    StartBoot(std::move(hooks));
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(adsSeconds, 45);
    EXPECT_EQ(boot->AdsFrequency(), 45);
    EXPECT_EQ(Constant::DEFINE_MINIMUMLELVEL_SHOWING_ADS, 5);  // absent from the document: the default
    EXPECT_TRUE(Constant::IS_DESTRUCTIVE());
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0].LevelName, 9);
    EXPECT_EQ(log.ErrorsContaining("Can't save the stars config"), 0);
}

TEST_F(BootTest, AnAdIntervalOutsideAnIntIsClamped) {
    // 1e30 does not fit an int, and converting it unclamped would be undefined behaviour in C++.
    // The value is held to plus or minus 1,000,000,000.
    backend.SetDocument("config.json", R"({"AdsTimeFrequency":1e30})");
    int adsSeconds = 0;
    services::BootHooks hooks;
    hooks.setAdsFrequency = [&](int seconds) { adsSeconds = seconds; };
    StartBoot(std::move(hooks));
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(adsSeconds, 1000000000);
    services::GameConfig config;
    config.AdsTimeFrequency = -1e30f;
    // The handler is called directly with the other extremes, without another request.
    boot->OnGameConfigResponse(config);
    EXPECT_EQ(adsSeconds, -1000000000);
    // NaN has no nearest bound to clamp to, so the last interval stays and one error is logged.
    config.AdsTimeFrequency = std::numeric_limits<float>::quiet_NaN();
    boot->OnGameConfigResponse(config);
    EXPECT_EQ(adsSeconds, -1000000000);
    EXPECT_EQ(log.ErrorsContaining("AdsTimeFrequency is not a number"), 1);
}

TEST_F(BootTest, TheModeTheCommandLineChoseWins) {
    backend.SetDocument("config.json", R"({"is_destructive":true})");
    Constant::SetIS_DESTRUCTIVE(false);
    // KeepMode is called before any frame has run, so it is in place when the answer with
    // is_destructive true arrives.
    StartBoot()->KeepMode(false);
    ASSERT_TRUE(Loaded());
    EXPECT_FALSE(Constant::IS_DESTRUCTIVE());
}

TEST_F(BootTest, FocusAsksAgainUntilAnOnlineConfigurationArrives) {
    backend.SetDocument("config.json", R"({"cfgId":"online"})");
    // The first query fails, so start-up ends without an online configuration and a later focus
    // still has a reason to ask.
    backend.SetFault(Fault::Status, "/api/game/config", 500);
    // Focus before start-up has ended changes nothing.
    StartBoot();
    scene.SendApplicationFocus(true);
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(backend.RequestsTo("/api/game/config").size(), 1u);
    backend.SetFault(Fault::None);
    scene.SendApplicationFocus(true);
    ASSERT_TRUE(RunUntil([] { return services::RemoteConfig::Instance()->IsOnlineConfigLoaded(); }));
    RunSceneSeconds(0.2);
    scene.SendApplicationFocus(true);  // loaded: no further query
    RunSceneSeconds(0.5);
    // One query from start-up and one from the focus after it; the early focus and the last one
    // add none.
    EXPECT_EQ(backend.RequestsTo("/api/game/config").size(), 2u);
}

TEST_F(BootTest, ForcedOfflineDataNeverQueriesTheConfiguration) {
    boot = scene.CreateObject("Boot")->AddComponent<Boot>();
    // Set before Configure, so the start-up already runs with it; the focus gain afterwards must
    // not query either.
    boot->ForceTestOfflineData = true;
    boot->Configure(info);
    ASSERT_TRUE(Loaded());
    scene.SendApplicationFocus(true);
    RunSceneSeconds(0.5);
    EXPECT_TRUE(backend.RequestsTo("/api/game/config").empty());
}

TEST_F(BootTest, LogLinesCarryThePlayerIdOnceIssued) {
    StartBoot();
    // No frame has run since StartBoot, so the id has not arrived and the line carries only its
    // tag.
    EXPECT_EQ(foundation::Logger::Format("message", "[Tag]"), "[Tag]message");
    ASSERT_TRUE(Loaded());
    EXPECT_EQ(foundation::Logger::Format("message", "[Tag]"), "[Tag][player-1]message");
}
