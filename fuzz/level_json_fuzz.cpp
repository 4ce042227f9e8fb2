// Level files: any bytes read without a crash, and what was read writes back to a text that
// reads again as the same level, without a complaint.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/platform/Log.h"
#include "leveldata/LevelDataJson.h"

using namespace leveldata;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::SetStderrLogging(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<LevelData> first = ParseLevelData(text, "fuzz");
    if (!first) return 0;
    int complaints = 0;
    const int sink = engine::AddLogSink([&](engine::LogLevel, const std::string&) { ++complaints; });
    const std::optional<LevelData> second = ParseLevelData(LevelDataToJson(*first), "fuzz");
    engine::RemoveLogSink(sink);
    if (!second || *second != *first || complaints != 0) std::abort();
    return 0;
}
