#pragma once
// A level's hint: the solution outline as lines of points in play-field units, shipped as the
// text resource "Hints/Hint<level>" (normal mode) or "Hints/Hint<level>A" (destructive mode; no
// fallback to the normal file). JSON: {"LevelID": "", "listLine": [{"listPoints": [{"x", "y",
// "z"}, ...]}, ...]}; missing keys keep their defaults.
#include <optional>
#include <string>
#include <string_view>

#include "leveldata/LevelHintData.h"

// A hint read in full or not at all: a value of the wrong kind refuses the whole hint, so that
// no line is shown with a point out of place. `error` says why.
namespace hints {

std::optional<leveldata::LevelHintData> ParseHint(std::string_view text, std::string& error);
// The level's hint; none when there is no file, or (with a log line) when it cannot be read.
std::optional<leveldata::LevelHintData> LoadHint(int level, bool destructive);
bool HintExists(int level, bool destructive);

}  // namespace hints
