#pragma once
// Reading and writing level files. The writer emits every key of every record in declaration
// order. The reader takes keys in any order, keeps the default for a missing key, keeps it too
// (with a log line) for a value of the wrong type or out of its range (LevelLimits.h), drops
// the objects past the level's limits (with a log line), and ignores keys it does not know.
#include <optional>
#include <string>
#include <string_view>

#include "leveldata/LevelData.h"

// No level (and a log line naming `source`) when the text is not a JSON object.
namespace leveldata {

std::optional<LevelData> ParseLevelData(std::string_view text, std::string_view source = "level");

std::string LevelDataToJson(const LevelData& data);

}  // namespace leveldata
