// Level files and scripts built to break the game: each once crashed, aborted or stalled it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/TempDir.h"

namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

// Plays `args` headless with a resources folder under `dir`; the report, or null when the run failed.
Json Play(const fs::path& dir, const std::string& args) {
    const fs::path report = dir / "report.json";
    const std::string cmd = std::string(NUBBO_BINARY_DIR) + "/nubbo --headless --data-dir " + (dir / "data").string() +
                            " --resources " + (dir / "res").string() + " --report " + report.string() + " " + args +
                            " 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return nullptr;
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str(), nullptr, false);
}

void WriteLevel(const fs::path& dir, int n, const std::string& text) {
    fs::create_directories(dir / "res/Levels");
    std::ofstream(dir / "res/Levels" / ("Level" + std::to_string(n) + ".json")) << text;
}

bool Logged(const Json& report, const std::string& part) {
    for (const auto& line : report["log"])
        if (line.get<std::string>().find(part) != std::string::npos) return true;
    return false;
}

Json AtOnePoint(int count, Json object) { return Json::array_t(static_cast<size_t>(count), object); }

}  // namespace

TEST(HostileInput, LevelsBeyondWhatTheGameHoldsLoadWhatFitsAndSayWhy) {
    const Json at = {{"x", 0.5}, {"y", 1}};
    struct Case {
        const char* name;
        std::string level;
        const char* logged;
    } const cases[] = {
        {"10,000 cannons at one point crashed", Json{{"listCannonObject", AtOnePoint(10000, at)}}.dump(),
         "listCannonObject holds 10000"},
        {"101 ropes at one point stalled", Json{{"listRope", AtOnePoint(101, at)}}.dump(), "listRope holds 101"},
        {"101 seesaws at one point stalled", Json{{"listSeesawObject", AtOnePoint(101, at)}}.dump(),
         "listSeesawObject holds 101"},
        {"a rope far out stalled", R"({"listRope":[{"x":3.4e38,"y":1}]})", "listRope[0].x should be from"},
        {"a wide platform aborted", R"({"listPlatform":[{"y":-3,"width":1e20,"height":1}]})", "listPlatform[0].width"},
        {"a tall platform aborted", R"({"listPlatform":[{"y":-3,"width":2,"height":1e20}]})", "listPlatform[0].height"},
        {"a stretched cannon aborted", R"({"listCannonObject":[{"scaleX":1e20}]})", "listCannonObject[0].scaleX"},
        {"a number no double holds threw", R"({"listStars":[{"x":1e400}]})", "not a level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testsupport::TempDir dir;
        WriteLevel(dir.Path(), 1, c.level);
        const Json report = Play(dir.Path(), "--level 1 --seconds 2");
        ASSERT_TRUE(report.is_object());
        EXPECT_EQ(report["level"], 1);
        EXPECT_TRUE(Logged(report, c.logged));
    }
}

// A shape that far out aborted the physics when its mass was worked out.
TEST(HostileInput, AStrokeFarOutDrawsNothing) {
    testsupport::TempDir dir;
    Json events = Json::array();
    const double far[][2] = {{1e30, 1e30}, {1.5e30, 1e30}, {1.5e30, 1.5e30}, {1e30, 1.5e30}};
    double t = 1.5;
    for (const auto& p : far)
        events.push_back({{"t", t += 0.05}, {"type", events.empty() ? "down" : "move"}, {"x", p[0]}, {"y", p[1]}});
    events.push_back({{"t", t + 0.05}, {"type", "up"}});
    std::ofstream(dir.Path() / "far.json") << Json{{"events", events}}.dump();

    const Json report = Play(dir.Path(), "--level 1 --seconds 3 --script " + (dir.Path() / "far.json").string());
    ASSERT_TRUE(report.is_object());
    EXPECT_TRUE(report["shapes"].empty());
    EXPECT_TRUE(Logged(report, "out of the level's reach"));
}

// It used to count as missing, which sent the player back to level 1.
TEST(HostileInput, ALevelFileThatCannotBeReadKeepsThePlayersPlace) {
    testsupport::TempDir dir;
    fs::create_directories(dir.Path() / "res/Levels/Level7.json");  // there, but no text to read
    // The shipped assets are left out, so no shipped level stands in for the fixture's.
    fs::create_directories(dir.Path() / "no-assets");
    const std::string noAssets = " --assets " + (dir.Path() / "no-assets").string();
    Json report = Play(dir.Path(), "--level 7 --seconds 1" + noAssets);
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["level"], 7);
    EXPECT_TRUE(Logged(report, "Levels/Level7 is there but cannot be read"));

    report = Play(dir.Path(), "--level 8 --seconds 1" + noAssets);  // not there at all
    ASSERT_TRUE(report.is_object());
    EXPECT_EQ(report["level"], 1);
}
