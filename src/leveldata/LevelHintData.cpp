/*
 * Turns hint text into a record of lines and back, with the number ranges of level files but no
 * cap on how many lines or points a hint holds.
 */
#include "leveldata/LevelHintData.h"

#include "foundation/Logger.h"
#include "foundation/RecordJson.h"
#include "leveldata/LevelLimits.h"

namespace leveldata {

std::optional<LevelHintData> ParseLevelHint(std::string_view text, std::string_view source) {
    foundation::record_json::ReadRules rules;
    rules.dropBadListEntries = true;
    // Points as far out as a level's objects at most, as the hint player reads them.
    rules.floatRange = level_limits::FloatRange;
    // The lambda holds only a view of the name, which is enough because the rules are a local of
    // this call.
    rules.complain = [source](const std::string& path, const std::string& problem) {
        foundation::Logger::Error(std::string(source) + ": " + path + " " + problem);
    };
    foundation::ParsedRecord<LevelHintData> parsed = foundation::ParseRecord<LevelHintData>(text, rules);
    if (!parsed.record) foundation::Logger::Error(std::string(source) + ": not a hint, " + parsed.problem);
    return std::move(parsed.record);
}

std::string LevelHintToJson(const LevelHintData& hint) { return foundation::RecordToJson(hint, 2); }

}  // namespace leveldata
