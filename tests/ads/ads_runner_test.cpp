// The game itself, headless, with its house ads: after a win on level 4 the next-level flow
// shows the interstitial only once 30 s have passed, and goes on when it is closed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/TempDir.h"

namespace {
const std::string kFixtures = std::string(NUBBO_SOURCE_DIR) + "/tests/ads/fixtures";
// The first level's layout as level 4 (where interstitials may start), won by a drawn shape.
const std::string kWinEarly = kFixtures + "/win_early_next.json";
// The same win 30 s later: next at 38.5 s, the interstitial's close button at 40.5 s.
const std::string kWinLate = kFixtures + "/win_at_32s_next_close.json";

nlohmann::json RunLevelFour(const std::string& script, double seconds) {
    testsupport::TempDir dir;
    const auto report = dir.Path() / "report.json";
    const std::string cmd = std::string(NUBBO_BINARY_DIR) + "/nubbo --headless --level 4 --data-dir " +
                            (dir.Path() / "data").string() + " --resources " + kFixtures + " --script " + script +
                            " --seconds " + std::to_string(seconds) + " --report " + report.string() + " 2>/dev/null";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

bool Sent(const nlohmann::json& report, const char* name) {
    const auto& events = report["events"];
    return std::find(events.begin(), events.end(), name) != events.end();
}
}  // namespace

TEST(AdsInTheGame, TheInterstitialComesBetweenLevelsOnlyWhenThePolicyAllows) {
    struct Case {
        const char* what;
        const std::string& script;
        double seconds;
        bool shown, closed;
        int level;
    } cases[] = {
        {"won within 30 s of start: straight on", kWinEarly, 11, false, false, 5},
        {"won later: the ad is up and the flow waits", kWinLate, 40.4, true, false, 4},
        {"closed: the flow goes on", kWinLate, 42, true, true, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const nlohmann::json report = RunLevelFour(c.script, c.seconds);
        ASSERT_FALSE(report.is_discarded());
        EXPECT_TRUE(Sent(report, "completed_level_4"));
        EXPECT_TRUE(Sent(report, "INGAME_SHOW_INTERSTITIAL_START"));
        EXPECT_EQ(Sent(report, "IMPRESSION_INTERSTITIAL"), c.shown);
        EXPECT_EQ(Sent(report, "closed_interstitial"), c.closed);
        EXPECT_EQ(Sent(report, "INGAME_SHOW_INTERSTITIAL_DONE"), !c.shown || c.closed);
        EXPECT_EQ(report["level"], c.level);
    }
}
