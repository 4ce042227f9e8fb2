/*
 * Turns level text into a LevelData and back through the record reader and writer, adding the
 * level's own rules: number ranges while reading, then a cap on the object count.
 */
#include "leveldata/LevelDataJson.h"

#include "foundation/Logger.h"
#include "foundation/RecordJson.h"
#include "leveldata/LevelLimits.h"

std::optional<LevelData> ParseLevelData(std::string_view text, std::string_view source) {
    record_json::ReadRules rules;
    rules.dropBadListEntries = true;
    rules.floatRange = level_limits::FloatRange;
    rules.complain = [source](const std::string& path, const std::string& problem) {
        Zentrik::Logger::Error(std::string(source) + ": " + path + " " + problem);
    };
    ParsedRecord<LevelData> parsed = ParseRecord<LevelData>(text, rules);
    if (!parsed.record) Zentrik::Logger::Error(std::string(source) + ": not a level, " + parsed.problem);
    else level_limits::CapObjectCounts(*parsed.record, source);
    // Returning a member would copy it; the move hands the lists over.
    return std::move(parsed.record);
}

std::string LevelDataToJson(const LevelData& data) { return RecordToJson(data, 2); }
