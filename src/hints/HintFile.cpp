/*
 * Finds a hint's text by level and mode and turns it into a record.
 */
#include "hints/HintFile.h"


#include "engine/platform/Resources.h"
#include "foundation/Logger.h"
#include "foundation/RecordJson.h"

namespace hints {

std::optional<LevelHintData> ParseHint(std::string_view text, std::string& error) {
    ParsedRecord<LevelHintData> parsed = ParseRecord<LevelHintData>(text);
    // A record that came with a problem is refused just like a missing one.
    if (!parsed.record || !parsed.problem.empty()) {
        error = parsed.problem;
        return std::nullopt;
    }
    return std::move(parsed.record);
}

std::optional<LevelHintData> LoadHint(int level, bool destructive) {
    const std::string name = HintResourceName(level, destructive);
    const auto text = engine::Resources::LoadText(name);
    // Having no file is an ordinary case and stays silent; a text that cannot be parsed is logged.
    if (!text) return std::nullopt;
    std::string error;
    auto hint = ParseHint(*text, error);
    if (!hint) Zentrik::Logger::Error("Hint " + name + " cannot be read: " + error + "; no hint is shown");
    return hint;
}

// Asks only whether the text is there, without parsing it.
bool HintExists(int level, bool destructive) { return engine::Resources::LoadText(HintResourceName(level, destructive)).has_value(); }

}  // namespace hints
