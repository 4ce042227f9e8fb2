#pragma once
// A level's hint file: the solution's lines, in drawing order, each a list of points in world
// units. "Hints/Hint{n}" belongs to level n, "Hints/Hint{n}A" to its destructive variant.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Vector3.h"

namespace leveldata {

struct LevelHintLineData {
    std::vector<foundation::Vector3> listPoints;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("listPoints", self.listPoints);
    }
};

struct LevelHintData {
    std::string LevelID;  // a free label
    std::vector<LevelHintLineData> listLine;

    template <class Self, class Visit>
    static void Fields(Self& self, Visit& visit) {
        visit("LevelID", self.LevelID);
        visit("listLine", self.listLine);
    }
};

inline std::string HintResourceName(int level, bool destructive) {
    return "Hints/Hint" + std::to_string(level) + (destructive ? "A" : "");
}

// No hint (and a log line naming `source`) when the text is not a JSON object; values of the
// wrong kind keep their defaults, with a log line.
std::optional<LevelHintData> ParseLevelHint(std::string_view text, std::string_view source = "hint");
std::string LevelHintToJson(const LevelHintData& hint);

}  // namespace leveldata
