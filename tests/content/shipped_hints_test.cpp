// Every shipped hint solves its level: its lines, drawn as strokes in order by the real game
// running headless, win the level in its mode.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

const std::filesystem::path kResources = std::filesystem::path(NUBBO_SOURCE_DIR) / "assets/Resources";

nlohmann::json PlayHint(const std::filesystem::path& dir, int level, bool destructive) {
    const auto report = dir / "report.json";
    const std::string cmd = std::string(NUBBO_BINARY_DIR) + "/nubbo --headless --data-dir " + (dir / "data").string() +
                            " --level " + std::to_string(level) + " --mode " + (destructive ? "destroy" : "save") +
                            " --play-hint --seconds 12 --report " + report.string() + " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return nullptr;
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

}  // namespace

TEST(ShippedHints, EachHintWinsItsLevel) {
    int played = 0;
    for (int level = 1; level <= 100; ++level)
        for (bool destructive : {false, true}) {
            const std::string suffix = std::to_string(level) + (destructive ? "A" : "");
            if (!std::filesystem::exists(kResources / ("Hints/Hint" + suffix + ".json"))) continue;
            SCOPED_TRACE("level " + suffix);
            ASSERT_TRUE(std::filesystem::exists(kResources / ("Levels/Level" + suffix + ".json")));
            testsupport::TempDir dir;
            const nlohmann::json report = PlayHint(dir.Path(), level, destructive);
            ASSERT_TRUE(report.is_object());
            EXPECT_EQ(report["outcome"], "win");
            ++played;
        }
    EXPECT_GT(played, 0);
}
