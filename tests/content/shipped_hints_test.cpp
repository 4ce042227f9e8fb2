// Every shipped level is won by its own hint and by nothing less: its hint's lines, drawn as
// strokes in order by the real game running headless, win it; left alone it is not won. The
// levels run in blocks of ten so the blocks play in parallel.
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
constexpr int kBlock = 10;

// The report of one headless run; `input` is "--play-hint" or a script option.
nlohmann::json Play(const std::filesystem::path& dir, int level, bool destructive, const std::string& input) {
    const auto report = dir / "report.json";
    std::filesystem::remove(report);
    const std::string cmd = std::string(NUBBO_BINARY_DIR) + "/nubbo --headless --data-dir " + (dir / "data").string() +
                            " --resources " + kResources.string() + " --level " + std::to_string(level) + " --mode " +
                            (destructive ? "destroy" : "save") + " " + input + " --seconds 12 --report " +
                            report.string() + " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0) return nullptr;
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str(), nullptr, false);
}

class ShippedHints : public ::testing::TestWithParam<int> {};

TEST_P(ShippedHints, EachHintWinsItsLevelAndNoStrokeDoesNot) {
    testsupport::TempDir dir;
    const auto idle = dir.Path() / "idle.json";
    std::ofstream(idle) << R"({"events":[]})";
    for (int level = GetParam(); level < GetParam() + kBlock; ++level)
        for (bool destructive : {false, true}) {
            const std::string suffix = std::to_string(level) + (destructive ? "A" : "");
            SCOPED_TRACE("level " + suffix);
            ASSERT_TRUE(std::filesystem::exists(kResources / ("Levels/Level" + suffix + ".json")));
            ASSERT_TRUE(std::filesystem::exists(kResources / ("Hints/Hint" + suffix + ".json")));
            const nlohmann::json won = Play(dir.Path(), level, destructive, "--play-hint");
            ASSERT_TRUE(won.is_object());
            EXPECT_EQ(won["outcome"], "win");
            const nlohmann::json idleRun = Play(dir.Path(), level, destructive, "--script " + idle.string());
            ASSERT_TRUE(idleRun.is_object());
            EXPECT_NE(idleRun["outcome"], "win");
        }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedHints, ::testing::Range(1, 101, kBlock),
                         [](const auto& info) { return "From" + std::to_string(info.param); });

}  // namespace
