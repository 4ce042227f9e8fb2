// Every way a level ends that play can reach, played by the real program headless: a small
// fixture level, a scripted stroke, and the outcome and log line the report must carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "support/TempDir.h"

namespace {

const std::string kFixtures = std::string(NUBBO_SOURCE_DIR) + "/tests/fixtures/items";

// One played case. The texts are string literals, which live as long as the program, so gtest can
// copy rows freely.
struct Row {
    const char* rule;
    int level;
    const char* mode;    // "save" or "destroy"
    const char* script;  // under the fixtures' scripts/
    const char* outcome;
    const char* log;  // a line the report's log holds; empty: the rule logs nothing
};

// Levels 4 and 6 appear in both modes with the same stroke: "save" loses and "destroy" wins, while
// the expected log line stays the same. The log alone therefore does not tell the outcome.
const Row kRows[] = {
    {"a shape holds off a watched obstacle for a second", 7, "save", "shape_on_ledge", "win",
     "[Zentrik]Pass the level by save the nubbo"},
    {"a watched obstacle falls out of the level", 8, "save", "drop_far_right", "win",
     "[Zentrik]Pass the level by save the nubbo"},
    {"a cannon ball knocks the last wall out of a destructive level", 3, "destroy", "drop_on_mice", "lose",
     "[Zentrik]Destructive level no destructive object"},
    {"an obstacle hits the hero", 6, "save", "drop_far_right", "lose", "Lose the level cos can't save nubbo"},
    {"an obstacle hits the hero in a destructive level", 6, "destroy", "drop_far_right", "win",
     "Lose the level cos can't save nubbo"},
    {"a cannon ball fired by a woken mouse hits the hero", 1, "save", "drop_on_mice", "win",
     "Happy with the bullet and wall"},
    {"the hero touches the bag", 9, "save", "drop_far_right", "win", ""},
    {"the bag falls out of the level", 10, "save", "drop_far_right", "lose", "Lose the level cos can't get the bag"},
    {"a bee held by a shape: the level is won once all is at rest", 5, "save", "shape_on_ledge", "win",
     "[Zentrik]At rest: the hero came through"},
    {"under water a waiting bag floats away", 11, "save", "drop_far_right", "lose",
     "[Zentrik]Lose water level: Ball fly away"},
    {"a mouse lands while running and cannot reach its trigger", 2, "save", "drop_on_ledge_mouse", "lose",
     "Mice stuck - Lose this level"},
    {"a bee reaches the hero", 4, "save", "drop_far_right", "lose", "[Zentrik]Bee get you"},
    {"a bee reaches the hero in a destructive level", 4, "destroy", "drop_far_right", "win", "[Zentrik]Bee get you"},
};

// gtest finds this by argument lookup, so it must stay in the namespace of Row. A failing case
// then prints its rule, not the raw bytes of the struct.
void PrintTo(const Row& row, std::ostream* out) { *out << row.rule; }

// Runs the program as a child process and hands back its report. The result is a discarded value
// when the report is missing or is not JSON.
nlohmann::json Play(const Row& row, const std::filesystem::path& dir) {
    const auto report = dir / "report.json";
    const std::string cmd = std::string(NUBBO_BINARY_DIR) + "/nubbo --headless --data-dir " + (dir / "data").string() +
                            " --resources " + kFixtures + " --level " + std::to_string(row.level) + " --mode " +
                            row.mode + " --seconds 12 --script " + kFixtures + "/scripts/" + row.script +
                            ".json --report " + report.string() + " 2>/dev/null";
    // EXPECT, since ASSERT can only be used in a function that returns void. After a failed run
    // the report is still read.
    EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns exceptions off: bad or empty text gives a discarded value, which the
    // caller must test for.
    return nlohmann::json::parse(text.str(), nullptr, false);
}

class OutcomeRows : public ::testing::TestWithParam<Row> {};

TEST_P(OutcomeRows, EndTheLevelAsTheRuleSays) {
    const Row& row = GetParam();
    testsupport::TempDir dir;
    const nlohmann::json report = Play(row, dir.Path());
    // Must come before the report is indexed, because looking up a key in a discarded value throws
    // and would hide the real cause.
    ASSERT_FALSE(report.is_discarded());
    EXPECT_EQ(report["outcome"], row.outcome);
    EXPECT_EQ(report["status"], 2);
    if (*row.log) {
        const auto& log = report["log"];
        // Compares whole entries, so a log line with anything added before or after the text does
        // not match.
        EXPECT_NE(std::find(log.begin(), log.end(), row.log), log.end()) << row.log;
    }
}

// Test names may hold only letters, digits and underscores, and must differ within the suite. "the
// hero touches the bag" becomes "the_hero_touches_the_bag", so two rules that differ only in
// punctuation would clash.
INSTANTIATE_TEST_SUITE_P(Played, OutcomeRows, ::testing::ValuesIn(kRows), [](const auto& info) {
    std::string name = info.param.rule;
    std::replace_if(
        name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

}  // namespace
