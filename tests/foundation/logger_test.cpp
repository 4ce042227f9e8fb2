/*
 * Checks which Logger calls reach the engine's log and how a line is put together: tag, player id
 * in brackets if there is one, message, then the context object's name in parentheses. The fixture
 * adds a sink that keeps lines with their levels and turns stderr off during a test. The player id
 * source is class-wide, so TearDown clears it to keep an id from leaking into the next test.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/Logger.h"

using namespace foundation;

using namespace engine;
using foundation::Logger;

namespace {
class LoggerTest : public testing::Test {
protected:
    void SetUp() override {
        SetStderrLogging(false);
        // The sink holds this, so it has to be removed before the fixture is destroyed.
        sink = AddLogSink([this](LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    }
    void TearDown() override {
        RemoveLogSink(sink);
        SetStderrLogging(true);
        Logger::SetPlayerIdSource(nullptr);
    }
    std::vector<std::pair<LogLevel, std::string>> lines;
    int sink = 0;
};
}  // namespace

TEST_F(LoggerTest, InfoAndWarningWriteNothing) {
    Logger::Info("quiet");
    Logger::Warning("quiet", "[Bee]");
    EXPECT_TRUE(lines.empty());
}

TEST_F(LoggerTest, LineCarriesThePlayerIdOnlyWhenKnown) {
    struct Case {
        const char* playerId;
        const char* expected;
    };
    for (Case c : {Case{"u42", "[RemoteConfig][u42]loaded"}, Case{"", "[RemoteConfig]loaded"}}) {
        SCOPED_TRACE(c.playerId);
        // The source refers to the loop's c, which ends with this turn; the next turn or the reset
        // after the loop replaces it.
        Logger::SetPlayerIdSource([&] { return std::string(c.playerId); });
        EXPECT_EQ(Logger::Format("loaded", "[RemoteConfig]"), c.expected);
    }
    Logger::SetPlayerIdSource(nullptr);
    EXPECT_EQ(Logger::Format("loaded", Logger::TAG), "[Zentrik]loaded");
}

TEST_F(LoggerTest, ImportantAndErrorWriteAtTheirLevels) {
    Logger::SetPlayerIdSource([] { return std::string("u1"); });
    Logger::Important("hello");
    Logger::Error("broken", "[Bee]");
    ASSERT_EQ(lines.size(), 2u);
    // Important lines go out at the Info level, although Logger::Info itself writes nothing.
    EXPECT_EQ(lines[0], (std::pair<LogLevel, std::string>{LogLevel::Info, "[Zentrik][u1]hello"}));
    EXPECT_EQ(lines[1], (std::pair<LogLevel, std::string>{LogLevel::Error, "[Bee][u1]broken"}));
}

TEST_F(LoggerTest, ContextObjectIsNamed) {
    Scene scene;
    Logger::Error("stuck", Logger::TAG, scene.CreateObject("Cannon"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].second, "[Zentrik]stuck (Cannon)");
}
