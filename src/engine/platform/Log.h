#pragma once
// The engine's one log channel. The default sink writes to stderr; the app adds sinks (the
// headless report collects every line).
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogSink = std::function<void(LogLevel, const std::string&)>;

void Log(LogLevel level, std::string_view text);
// Adds a sink; returns its id for RemoveLogSink.
int AddLogSink(LogSink sink);
void RemoveLogSink(int id);
// The stderr sink is on unless turned off (tests that expect errors keep their output clean).
void SetStderrLogging(bool on);

}  // namespace engine
