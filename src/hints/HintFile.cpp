/*
 * Loads hint text by level and mode and parses it strictly: where the record reader would keep a
 * default and go on, a single complaint here discards the hint. LoadHint builds on ParseHint and
 * turns its error into a log line.
 */
#include "hints/HintFile.h"

#include "engine/platform/Resources.h"
#include "foundation/Logger.h"
#include "foundation/RecordJson.h"
#include "leveldata/LevelLimits.h"

namespace hints {

std::optional<leveldata::LevelHintData> ParseHint(std::string_view text, std::string& error) {
    // Points as far out as a level's objects at most: a line to 1e30 would be split into
    // finger steps without end.
    foundation::record_json::ReadRules rules;
    rules.floatRange = leveldata::level_limits::FloatRange;
    foundation::ParsedRecord<leveldata::LevelHintData> parsed =
        foundation::ParseRecord<leveldata::LevelHintData>(text, rules);
    // A record can be present along with a problem, so both are checked. `error` is written only
    // on refusal.
    if (!parsed.record || !parsed.problem.empty()) {
        error = parsed.problem;
        return std::nullopt;
    }
    return std::move(parsed.record);
}

std::optional<leveldata::LevelHintData> LoadHint(int level, bool destructive) {
    const std::string name = leveldata::HintResourceName(level, destructive);
    const auto text = engine::Resources::LoadText(name);
    // A level without a hint is an ordinary case, so nothing is logged.
    if (!text) return std::nullopt;
    std::string error;
    auto hint = ParseHint(*text, error);
    if (!hint) foundation::Logger::Error("Hint " + name + " cannot be read: " + error + "; no hint is shown");
    return hint;
}

// Tells only that the text is there; it is not parsed, so LoadHint may still return none.
bool HintExists(int level, bool destructive) {
    return engine::Resources::LoadText(leveldata::HintResourceName(level, destructive)).has_value();
}

}  // namespace hints
