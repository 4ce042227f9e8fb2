#pragma once
// How the levels of one mode differ from one another, read from their files alone: which levels
// draw the same hint, which lay out the same things at nearly the same places, which levels hold
// each kind beyond the basic ones, and what each episode's first level is the first to hold.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Vec2.h"
#include "leveldata/LevelHintData.h"

namespace app {

struct LevelPiece {
    std::string kind;  // the kind's name, as the loader's table has it
    engine::Vec2 at;
};

struct StoredLevel {
    int level = 0;
    std::vector<LevelPiece> pieces;  // every object the file places, hero and bag included
    std::optional<leveldata::LevelHintData> hint;
};

// A level file's pieces; none (and a log line) when the text is not a level.
std::vector<LevelPiece> LevelPieces(std::string_view levelText, std::string_view source);
// Every level of the mode the resources hold, from level 1 up to the first that is missing.
std::vector<StoredLevel> ReadStoredLevels(bool destructive);

// The same strokes, drawn at nearly the same places (either way along each line).
bool SameHint(const leveldata::LevelHintData& a, const leveldata::LevelHintData& b);
// The same kinds at nearly the same places, or so mirrored left to right; stars aside.
bool SameLayout(const std::vector<LevelPiece>& a, const std::vector<LevelPiece>& b);

// The kinds a level may hold beyond the hero, the bag, the stars and the plain platforms.
const std::vector<std::string>& TaughtKinds();

// Every 20th level, from level 1, opens an episode.
bool OpensEpisode(int level);

struct Variety {
    std::vector<std::pair<int, int>> sameHints;                        // pairs of levels, the lower first
    std::vector<std::pair<int, int>> sameLayouts;                      // likewise
    std::vector<std::pair<std::string, std::vector<int>>> kindLevels;  // each taught kind: its levels
    std::vector<std::pair<int, std::vector<std::string>>> openers;     // each opener: the kinds it holds first
};
Variety MeasureVariety(const std::vector<StoredLevel>& levels);

}  // namespace app
