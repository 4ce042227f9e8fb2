/*
 * Turns level text into a record and back; a record that parses is also cut to the level's body
 * budget, so a caller gets either none or one already trimmed.
 */
#include "leveldata/LevelDataJson.h"

#include "foundation/Logger.h"
#include "foundation/RecordJson.h"
#include "leveldata/LevelLimits.h"

namespace leveldata {

std::optional<LevelData> ParseLevelData(std::string_view text, std::string_view source) {
    foundation::record_json::ReadRules rules;
    rules.dropBadListEntries = true;
    rules.floatRange = level_limits::FloatRange;
    rules.complain = [source](const std::string& path, const std::string& problem) {
        foundation::Logger::Error(std::string(source) + ": " + path + " " + problem);
    };
    foundation::ParsedRecord<LevelData> parsed = foundation::ParseRecord<LevelData>(text, rules);
    if (!parsed.record)
        foundation::Logger::Error(std::string(source) + ": not a level, " + parsed.problem);
    else
        level_limits::CapObjectCounts(*parsed.record, source);
    // The record is a member of parsed, not a local of its own, so without the move this return
    // would copy the whole level.
    return std::move(parsed.record);
}

std::string LevelDataToJson(const LevelData& data) { return foundation::RecordToJson(data, 2); }

}  // namespace leveldata
