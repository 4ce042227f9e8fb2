/*
 * Holds a level to number ranges and to one budget of bodies shared by its lists. FloatRange
 * answers from a fixed table while the text is being read. CapObjectCounts works afterwards on the
 * finished record: a Capper visits its fields and cuts each list to what the lists before it have
 * left.
 */
#include "leveldata/LevelLimits.h"

#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/Logger.h"

namespace leveldata {

namespace level_limits {
namespace {

struct KeyRange {
    std::string_view key;
    foundation::record_json::Range range;
};

constexpr double kLongestSeconds = 600;
constexpr double kWidestTurn = 3600;  // degrees
constexpr double kStrongestPush = 5000;
constexpr double kFastest = 100;

// Matched by key alone, whatever record the key stands in, so one entry covers every object that
// uses the name.
constexpr KeyRange kRanges[] = {
    {"x", {-kFarthest, kFarthest}},
    {"y", {-kFarthest, kFarthest}},
    {"rotate", {-kWidestTurn, kWidestTurn}},
    {"maxRotate", {-kWidestTurn, kWidestTurn}},
    {"width", {0, kLargest}},
    {"height", {0, kLargest}},
    {"sizeX", {0, kLargest}},
    {"sizeY", {0, kLargest}},
    {"scaleX", {-kLargest, kLargest}},
    {"scaleY", {-kLargest, kLargest}},
    {"timeMoving", {0, kLongestSeconds}},
    {"speedRotate", {0, kLongestSeconds}},
    {"force", {-kStrongestPush, kStrongestPush}},
    {"velocity", {-kFastest, kFastest}},
};

// A list not named here counts one body an object, so a kind made of several needs its own line.
int BodiesOf(std::string_view list) {
    if (list == "listRope") return 7;
    if (list == "listSeesawObject" || list == "listCannonObject") return 2;
    return 1;
}

// Keeps what fits in `left` bodies at `each` a piece; gives the bodies it used.
int Cap(auto& list, int left, int each, std::string_view source, const std::string& what) {
    // Rounds down, so an object that fits only in part is dropped: with 20 bodies left, ropes at 7
    // give 2, and the 6 bodies over stay for later lists.
    const size_t most = static_cast<size_t>(std::max(left, 0) / each);
    if (list.size() > most) {
        foundation::Logger::Error(std::string(source) + ": " + what + " holds " + std::to_string(list.size()) +
                                  " objects, more than a level may hold; keeping the first " + std::to_string(most));
        list.resize(most);
    }
    return static_cast<int>(list.size()) * each;
}

// Walks the level's lists in file order, counting every object against the level's bodies.
struct Capper {
    std::string_view source;
    int left = kMaxBodies;

    template <class T>
    void operator()(const char* key, std::vector<T>& list) {
        left -= Cap(list, left, BodiesOf(key), source, key);
        // Cannons are paid for before their mice: with 10 bodies left, 3 cannons take 6 and their
        // mice share the other 4, the first cannon's mice first.
        if constexpr (std::is_same_v<T, CannonObject>)
            for (size_t i = 0; i < list.size(); ++i)
                left -= Cap(list[i].listMouseObjects, left, 1, source,
                            std::string(key) + "[" + std::to_string(i) + "].listMouseObjects");
    }
    // Fields that are not lists land here and cost nothing.
    template <class T>
    void operator()(const char*, T&) {}
};

}  // namespace

std::optional<foundation::record_json::Range> FloatRange(std::string_view key) {
    for (const KeyRange& entry : kRanges)
        if (entry.key == key) return entry.range;
    return std::nullopt;
}

void CapObjectCounts(LevelData& level, std::string_view source) {
    Capper capper{source};
    LevelData::Fields(level, capper);
}

}  // namespace level_limits

}  // namespace leveldata
