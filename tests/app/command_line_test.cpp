/*
 * Feeds argument lists to ParseCommandLine and JSON text to InputScript::Parse, without starting
 * the game. Both answer the same way: a value on success, or an empty result with a message in
 * error. A parsed script also keeps its place, so TakeDue is called with rising times and hands
 * each event out once.
 */
#include <gtest/gtest.h>

#include "app/CommandLine.h"

using namespace app;

TEST(CommandLine, ReadsEveryOption) {
    // Options and their values come as separate arguments; --headless stands alone.
    auto parsed = ParseCommandLine(
        {"--headless", "--data-dir", "d",       "--assets",       "a",        "--resources",  "r",         "--level",
         "12",         "--mode",     "destroy", "--seed",         "7",        "--size",       "1080x2340", "--script",
         "s.json",     "--seconds",  "3.5",     "--report",       "out.json", "--screenshot", "p.png",     "--at",
         "1.25",       "--language", "VN",      "--record-audio", "mix.raw",  "--game-info",  "g.json"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    const CommandLine& c = *parsed.options;
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.dataDir, "d");
    EXPECT_EQ(c.assetsDir, "a");
    EXPECT_EQ(c.resourcesDir, "r");
    EXPECT_EQ(c.level, 12);
    // The mode is kept as a flag: destroy gives true, and save gives false in the range test
    // below.
    EXPECT_EQ(c.destructive, true);
    EXPECT_EQ(c.seed, 7u);
    EXPECT_EQ(c.width, 1080);
    EXPECT_EQ(c.height, 2340);
    EXPECT_EQ(c.scriptFile, "s.json");
    EXPECT_DOUBLE_EQ(*c.seconds, 3.5);
    EXPECT_EQ(c.reportFile, "out.json");
    EXPECT_EQ(c.screenshotFile, "p.png");
    EXPECT_DOUBLE_EQ(c.screenshotAt, 1.25);
    EXPECT_EQ(c.language, "VN");
    EXPECT_EQ(c.recordAudio, "mix.raw");
    EXPECT_EQ(c.gameInfoFile, "g.json");
}

TEST(CommandLine, RefusesBadValues) {
    // Some of these look valid at first. Common number parsers accept nan and inf, so a range
    // check alone may let them through. A --jobs of 4 is fine with --check-levels but refused
    // without it, and 5 to 3 is a range that runs backwards.
    const std::vector<std::vector<std::string>> bad = {
        {"--level"},
        {"--level", "x"},
        {"--mode", "hard"},
        {"--size", "540"},
        {"--size", "0x0"},
        {"--seconds", "-1"},
        {"--seconds", "nan"},
        {"--at", "inf"},
        {"--seed", "-3"},
        {"--frobnicate"},
        {"--report", ""},
        {"--language"},
        {"--record-audio", ""},
        {"--jobs", "4"},
        {"--check-levels", "--jobs", "0"},
        {"--check-levels", "--from", "5", "--to", "3"},
        {"--check-levels", "--to", "x"},
    };
    for (const auto& args : bad) {
        auto parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.options) << args[0];
        // A refusal must also say why.
        EXPECT_FALSE(parsed.error.empty());
    }
}

TEST(CommandLine, ReadsTheLevelChecksRange) {
    auto parsed = ParseCommandLine({"--check-levels", "--jobs", "4", "--from", "3", "--to", "5", "--mode", "save"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_TRUE(parsed.options->checkLevels);
    EXPECT_EQ(parsed.options->jobs, 4);
    EXPECT_EQ(parsed.options->fromLevel, 3);
    EXPECT_EQ(parsed.options->toLevel, 5);
    EXPECT_EQ(parsed.options->destructive, false);
}

#include "app/InputScript.h"

// The up event at 0.9 is listed first but must come after the down at 0.5 and the move at 0.6.
TEST(InputScript, ReadsEventsInTimeOrderAndHandsThemOutWhenDue) {
    std::string error;
    auto script = InputScript::Parse(R"({"events":[
        {"t":0.9,"type":"up"},
        {"t":0.5,"type":"down","x":1.0,"y":2.0},
        {"t":0.6,"type":"move","x":120,"y":300,"space":"screen"},
        {"t":1.0,"type":"key","key":"Return"}]})",
                                     error);
    ASSERT_TRUE(script) << error;
    EXPECT_TRUE(script->TakeDue(0.4).empty());
    // The limit is inclusive: asking at 0.6 returns the move stamped 0.6 along with the earlier
    // down.
    auto first = script->TakeDue(0.6);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].type, ScriptEvent::Type::Down);
    EXPECT_FLOAT_EQ(first[0].y, 2.0f);
    EXPECT_TRUE(first[1].screenSpace);
    EXPECT_FALSE(script->Finished());
    auto rest = script->TakeDue(5);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(rest[1].key, "Return");
    EXPECT_TRUE(script->Finished());
    // Events already taken do not come back, however late the time asked for.
    EXPECT_TRUE(script->TakeDue(10).empty());
}

TEST(InputScript, RefusesMalformedScripts) {
    // Each text breaks one rule, such as a missing time, an unknown type or a key event without
    // its key. The x of 1e39 fits a double but is beyond the largest float, about 3.4e38.
    for (const char* text :
         {"", "[]", R"({"events":{}})", R"({"events":[{"type":"down"}]})",
          R"({"events":[{"t":1,"type":"tap","x":0,"y":0}]})", R"({"events":[{"t":1,"type":"down","x":"a","y":0}]})",
          R"({"events":[{"t":1,"type":"key"}]})", R"({"events":[{"t":1,"type":"down","x":1e39,"y":0}]})",
          // Once ended the program with an uncaught exception.
          R"({"events":[{"t":1,"type":"down","x":0,"y":0,"space":null}]})",
          R"({"events":[{"t":1,"type":"down","x":0,"y":0,"space":3}]})",
          R"({"events":[{"t":1,"type":"up","space":{}}]})", R"({"events":[{"t":1,"type":"up","space":"pixels"}]})"}) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(text, error)) << text;
        EXPECT_FALSE(error.empty());
    }
}
