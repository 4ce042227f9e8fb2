// One whole headless run of the real game, as a player goes: the splash, level 1 won with its
// hint's outline, next, level 2 lost, restart, home, the episodes, a level list and a level.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/TempDir.h"

namespace {

TEST(WholeSession, FromTheSplashThroughPlayAndTheMenusBackIntoALevel) {
    testsupport::TempDir dir;
    const auto report = dir.Path() / "report.json";
    const std::string cmd = std::string(NUBBO_BINARY_DIR) + "/nubbo --headless --data-dir " +
                            (dir.Path() / "data").string() + " --seconds 31.5 --resources " + NUBBO_SOURCE_DIR +
                            "/tests/fixtures/ui --script " + NUBBO_SOURCE_DIR +
                            "/tests/fixtures/ui/whole_session.json --report " + report.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    const auto result = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_FALSE(result.is_discarded());

    // The player's path, without the ad service's own events.
    std::vector<std::string> flow;
    for (const auto& e : result["events"]) {
        const std::string name = e.get<std::string>();
        for (const char* path : {"level_", "completed_level_", "failed_level_", "open_"})
            if (name.rfind(path, 0) == 0) flow.push_back(name);
    }
    EXPECT_EQ(flow, (std::vector<std::string>{"level_attempts_1", "completed_level_1", "level_attempts_2",
                                              "failed_level_2", "level_attempts_2", "open_screen_home", "open_espisode",
                                              "open_espisode_0", "level_attempts_1"}));
    EXPECT_EQ(result["level"], 1);
    EXPECT_EQ(result["status"], 1) << "the level chosen from the list is being played";
}

}  // namespace
