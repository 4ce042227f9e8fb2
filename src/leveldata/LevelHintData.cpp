#include "leveldata/LevelHintData.h"

#include "foundation/Logger.h"
#include "foundation/RecordJson.h"
#include "leveldata/LevelLimits.h"

std::optional<LevelHintData> ParseLevelHint(std::string_view text, std::string_view source) {
    record_json::ReadRules rules;
    rules.dropBadListEntries = true;
    // Points as far out as a level's objects at most, as the hint player reads them.
    rules.floatRange = level_limits::FloatRange;
    rules.complain = [source](const std::string& path, const std::string& problem) {
        Zentrik::Logger::Error(std::string(source) + ": " + path + " " + problem);
    };
    ParsedRecord<LevelHintData> parsed = ParseRecord<LevelHintData>(text, rules);
    if (!parsed.record) Zentrik::Logger::Error(std::string(source) + ": not a hint, " + parsed.problem);
    return std::move(parsed.record);
}

std::string LevelHintToJson(const LevelHintData& hint) { return RecordToJson(hint, 2); }
