// Every shipped hint solves its level: its outline, drawn as the player would draw it, wins.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "hints/HintFile.h"
#include "support/TempDir.h"

namespace {

// Turns each hint file into a timed script of finger events, runs the built program headless on
// that level with the script, and reads the outcome from the report it writes. StrokesOf walks the
// outline at a fixed distance per frame, so a longer outline takes more of the run's time. Script,
// report and saved data live in a temporary folder made anew for each hint, so one run does not
// start from another's data.
constexpr double kFrame = 1.0 / 60;
constexpr double kStrokeStart = 2.0;  // the level has appeared by then
constexpr float kStep = 0.1f;         // world units a frame, about a finger's speed

// A file that cannot be opened gives an empty string here, so the failure shows up later, when
// that text is parsed.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// One stroke per hint line, each point reached in steps of kStep, one step a frame.
nlohmann::json StrokesOf(const hints::LevelHintData& hint) {
    nlohmann::json events = nlohmann::json::array();
    double t = kStrokeStart;
    // Stamps the event with the current time, then moves the clock on one frame: the first "down"
    // is at 2.0 s and the next move at about 2.017 s.
    auto at = [&](const char* type, engine::Vec2 p) {
        events.push_back({{"t", t}, {"type", type}, {"x", p.x}, {"y", p.y}});
        t += kFrame;
    };
    for (const auto& line : hint.listLine) {
        if (line.listPoints.empty()) continue;
        engine::Vec2 tip = line.listPoints.front();
        at("down", tip);
        // The tip already stands on the first point, so that one adds no move. A side 0.25 long
        // takes three: 0.1, 0.2, then the end itself. The loop relies on MoveTowards landing
        // exactly on a target within reach.
        for (engine::Vec2 target : line.listPoints)
            while (tip != target) at("move", tip = engine::Vec2::MoveTowards(tip, target, kStep));
        events.push_back({{"t", t}, {"type", "up"}});
        t += 0.5;
    }
    return {{"events", events}};
}

TEST(ShippedHints, EachHintWinsItsLevel) {
    const std::filesystem::path resources = std::filesystem::path(NUBBO_SOURCE_DIR) / "assets/Resources";
    const std::regex name(R"(Hint(\d+)(A?)\.json)");
    int checked = 0;
    for (const auto& entry : std::filesystem::directory_iterator(resources / "Hints")) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        // The whole name must match. Hint12A.json gives level 12 and "A" for destructive;
        // Hint7.json leaves the second group empty.
        if (!std::regex_match(file, m, name)) continue;
        const int level = std::stoi(m[1]);
        const bool destructive = m[2] == "A";
        std::string error;
        auto hint = hints::ParseHint(Slurp(entry.path()), error);
        ASSERT_TRUE(hint) << file << ": " << error;

        testsupport::TempDir dir;
        const auto script = dir.Path() / "script.json", report = dir.Path() / "report.json";
        // The stream is a temporary, closed at the end of this statement, so the script is fully
        // written before the program starts.
        std::ofstream(script) << StrokesOf(*hint).dump();
        const std::string cmd = std::string(NUBBO_BINARY_DIR) + "/nubbo --headless --data-dir " + (dir.Path() / "data").string() +
                                " --level " + std::to_string(level) + " --mode " + (destructive ? "destroy" : "save") +
                                " --seconds 9 --script " + script.string() + " --report " + report.string() + " 2>/dev/null";
        ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
        const auto result = nlohmann::json::parse(Slurp(report), nullptr, false);
        EXPECT_EQ(result["outcome"], "win") << file;
        ++checked;
    }
    // Without this, a folder with no matching names would pass with nothing checked.
    EXPECT_GT(checked, 0) << "no shipped hint was found";
}

}  // namespace
