#pragma once
// A scene with a data folder, a key-value store and the shipped default configuration, a
// test backend on a loopback port and a GameInfo pointing at it. Frames run as the app runs
// them: requests polled, then the scene ticked at 60 frames per second of scene time.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "TestBackend.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/Base64.h"
#include "foundation/OfflineData.h"
#include "services/GameInfo.h"
#include "services/RecordFiles.h"
#include "services/RemoteConfig.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

class ServiceFixture : public ::testing::Test {
protected:
    ServiceFixture() : folder(dir.Path()), store(dir / "prefs.db") {
        foundation::OfflineData::Use(&store);
        services::RecordFiles::Use(&folder);
        engine::Resources::SetStreamingRoot(std::filesystem::path(NUBBO_BINARY_DIR) / "assets" / "StreamingAssets");
        info.apiURL = foundation::Base64Encode(backend.ApiBase());
        info.remoteConfigAPI = "game/config";
        info.trackingConnectAPI = "tracking/connect";
        info.trackingEventAPI = "tracking/event";
        info.playerAuthAPI = "player/auth";
        info.backendToken = "secret-token-42";
        info.buildNumber = "7";
        info.buildVersion = "1.0";
        info.bundleId = "com.test.game";
        info.proxyURL = backend.Base() + "game/proxy?link=";
    }
    ~ServiceFixture() override {
        services::RecordFiles::Use(nullptr);
        foundation::OfflineData::Use(nullptr);
    }

    // Ticks the newest scene: a test may make a later one, as a restart does.
    void Frame() {
        engine::net::HttpClient::Main().Poll();
        engine::Scene::Current()->Tick(1.f / 60);
    }
    // Runs frames until `done` holds; false when `wallSeconds` of real time pass first.
    bool RunUntil(const std::function<bool()>& done, double wallSeconds = 5) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Frame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return true;
    }
    // Runs `seconds` of scene time, giving the network real time as it goes.
    void RunSceneSeconds(double seconds) {
        const engine::Time& time = engine::Scene::Current()->time;
        const double until = time.unscaledTime + seconds;
        RunUntil([&] { return time.unscaledTime + 1e-9 >= until; }, 60);
    }

    testsupport::LogCapture log;
    testsupport::TempDir dir;
    engine::DataFolder folder;
    engine::KeyValueStore store;
    testbackend::TestBackend backend;
    services::GameInfo info;
    engine::Scene scene;
};
