/*
 * Gives the ad test suites their common ground: saved data goes to a store in a temporary folder,
 * the ad level threshold is 5 and the current level 1. Helpers search the queued tracking events
 * and the captured log.
 */
#pragma once
// A scene with a fresh store and a clock the test moves by hand, for the ad tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdClock.h"
#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "progress/Constant.h"
#include "progress/GameDataController.h"
#include "services/TrackingManager.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

class AdsFixture : public ::testing::Test {
protected:
    // `dir` is declared before `store`, so the folder exists when the store opens and outlives it.
    AdsFixture() : store(dir / "prefs.db") {
        foundation::OfflineData::Use(&store);
        progress::Constant::DEFINE_MINIMUMLELVEL_SHOWING_ADS = 5;
        progress::GameDataController::SetCurrentLevelID(1);
    }
    // Detaches the global pointer while the store still exists, as members are destroyed after
    // this body.
    ~AdsFixture() override { foundation::OfflineData::Use(nullptr); }

    // Scene time and the clock move together.
    void Seconds(double seconds) {
        // The small tolerance keeps rounding in the summed frames from adding one more: Seconds(1)
        // runs 60 frames, not 61.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) {
            now += kFrame;
            scene.Tick(kFrame);
        }
    }
    std::vector<std::string> Events() const { return services::TrackingManager::Instance()->QueuedEventNames(); }
    bool Sent(const std::string& name) const {
        auto events = Events();
        return std::find(events.begin(), events.end(), name) != events.end();
    }
    bool Logged(const std::string& line) const {
        return std::any_of(log.lines.begin(), log.lines.end(),
                           [&](const auto& l) { return l.second.find(line) != std::string::npos; });
    }

    static constexpr double kFrame = 1.0 / 60;
    testsupport::TempDir dir;
    engine::KeyValueStore store;
    testsupport::LogCapture log;
    engine::Scene scene;
    double now = 1'000'000;
    // Reads `now` at each call, so a test may also jump the clock without running frames.
    ads::AdClock clock = [this] { return now; };
};
