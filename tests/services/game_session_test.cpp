// Whole game runs (the real binary, headless, scripted) against the test backend.
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ServiceFixture.h"
#include "services/TrackingManager.h"

using namespace foundation;
using namespace services;

using services::TrackingEvent;
using testbackend::Fault;

namespace {
const std::string kWinThenNext = std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/runner/level1_win_then_next.json";
}  // namespace

class GameSessionTest : public ServiceFixture {
protected:
    // Plays level 1 to a win and starts level 2, for `seconds` of game time; the report.
    nlohmann::json Play(double seconds) {
        const auto settings = dir / "GameInfo.json";
        std::ofstream(settings) << RecordToJson(info);
        const auto report = dir / "report.json";
        const std::string cmd = std::string(NUBBO_BINARY_DIR) + "/nubbo --headless --data-dir " +
                                (dir / "data").string() + " --game-info " + settings.string() +
                                " --level 1 --mode save --seconds " + std::to_string(seconds) + " --script " +
                                kWinThenNext + " --report " + report.string() + " 2>/dev/null";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::ifstream in(report);
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str(), nullptr, false);
    }
    // The events the run left queued in its file.
    std::vector<std::string> QueuedInFile() {
        engine::DataFolder data(dir / "data");
        std::vector<std::string> names;
        auto bytes = data.ReadFile(services::TrackingManager::TRACKING_SAVE);
        if (!bytes) return names;
        std::string problem;
        auto events = services::RecordFiles::Decode<std::vector<TrackingEvent>>(*bytes, problem);
        EXPECT_TRUE(events) << problem;
        if (events)
            for (const auto& e : *events) names.push_back(e.eventName);
        return names;
    }
};

TEST_F(GameSessionTest, TheBackendSeesThePlayerIdTheQueryAndThePlayedLevelInOrder) {
    backend.SetDocument("config.json", R"({"cfgId":"session"})");
    nlohmann::json report = Play(25);
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["level"], 2);

    std::vector<std::string> paths;
    std::vector<std::string> sent;
    nlohmann::json lastBatch = nlohmann::json::array();
    for (const auto& r : backend.Requests()) {
        paths.push_back(r.path);
        if (r.path != "/api/tracking/event") continue;
        const auto body = nlohmann::json::parse(r.body);
        EXPECT_EQ(body["zkUid"], "player-1");
        lastBatch = nlohmann::json::array();
        for (const auto& e : body["subMessages"]) {
            sent.push_back(e["eventName"]);
            lastBatch.push_back(e["eventName"]);
        }
    }
    // The player id first, then the configuration query and the batches (the promotion may come any time).
    auto at = [&](const char* path) { return std::find(paths.begin(), paths.end(), path) - paths.begin(); };
    ASSERT_LT(at("/api/player/auth"), long(paths.size()));
    EXPECT_LT(at("/api/player/auth"), at("/api/game/config"));
    EXPECT_LT(at("/api/player/auth"), at("/api/tracking/event"));
    EXPECT_LT(at("/api/game/config"), long(paths.size()));
    // Everything the run tracked reached the backend, in the order it happened.
    EXPECT_EQ(nlohmann::json(sent), report["events"]);
    for (const char* name :
         {"open", "loading_start", "loading_end", "level_attempts_1", "completed_level_1", "level_attempts_2"})
        EXPECT_NE(std::find(sent.begin(), sent.end(), name), sent.end()) << name;
    // Nothing waits but, at most, the last batch: the run can end, on its fast headless clock, after
    // the backend took it and before the answer came, and a batch stays kept until it is answered.
    const std::vector<std::string> kept = QueuedInFile();
    if (!kept.empty()) {
        EXPECT_EQ(nlohmann::json(kept), lastBatch);
    }
}

TEST_F(GameSessionTest, ABrokenBackendNeitherStopsPlayNorLosesEvents) {
    struct Case {
        const char* name;
        std::function<void()> fault;
    };
    const std::vector<Case> cases = {
        {"down", [&] { backend.GoDown(); }},
        {"slow", [&] { backend.SetFault(Fault::Slow, "", 500, 10); }},
        {"error status", [&] { backend.SetFault(Fault::Status, "", 500); }},
        {"garbage", [&] { backend.SetFault(Fault::Garbage); }},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(dir / "data");
        backend.ComeUp();
        backend.SetFault(Fault::None);
        c.fault();
        nlohmann::json report = Play(11);
        ASSERT_FALSE(report.is_discarded()) << c.name;
        EXPECT_EQ(report["level"], 2) << c.name;
        const auto& events = report["events"];
        EXPECT_NE(std::find(events.begin(), events.end(), "completed_level_1"), events.end()) << c.name;
        // No player id came, so nothing left: every event waits in the file for the next run.
        EXPECT_EQ(nlohmann::json(QueuedInFile()), events) << c.name;
    }
}
