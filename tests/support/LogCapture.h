#pragma once
// Collects every log line written while it lives, with stderr output off to keep runs quiet.
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Log.h"

namespace testsupport {

class LogCapture {
public:
    LogCapture() {
        engine::SetStderrLogging(false);
        id_ = engine::AddLogSink(
            [this](engine::LogLevel level, const std::string& line) { lines.emplace_back(level, line); });
    }
    ~LogCapture() {
        engine::RemoveLogSink(id_);
        engine::SetStderrLogging(true);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // The error lines that contain `part`.
    int ErrorsContaining(const std::string& part) const {
        int count = 0;
        for (const auto& [level, line] : lines)
            if (level == engine::LogLevel::Error && line.find(part) != std::string::npos) ++count;
        return count;
    }

    std::vector<std::pair<engine::LogLevel, std::string>> lines;

private:
    int id_ = 0;
};

}  // namespace testsupport
