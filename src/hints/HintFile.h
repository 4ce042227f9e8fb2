#pragma once
// A level's hint: the solution outline as lines of points in play-field units, shipped as the
// text resource "Hints/Hint<level>" (normal mode) or "Hints/Hint<level>A" (destructive mode; no
// fallback to the normal file). JSON: {"LevelID": "", "listLine": [{"listPoints": [{"x", "y",
// "z"}, ...]}, ...]}; missing keys keep their defaults.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

namespace hints {

struct LevelHintLineData {
    std::vector<engine::Vec2> listPoints;
};

struct LevelHintData {
    std::string LevelID;
    std::vector<LevelHintLineData> listLine;
};

std::string HintResourceName(int level, bool destructive);
// The hint in `text`; none, with the reason in `error`, for text that is not such a hint.
std::optional<LevelHintData> ParseHint(std::string_view text, std::string& error);
// The level's hint; none when there is no file, or (with a log line) when it cannot be read.
std::optional<LevelHintData> LoadHint(int level, bool destructive);
bool HintExists(int level, bool destructive);

}  // namespace hints
