// Reading hint files: their names by mode, what a good file holds, and bad files refused.
#include <gtest/gtest.h>

#include "hints/HintFile.h"

using namespace foundation;
using namespace hints;
using namespace leveldata;

namespace {

TEST(HintFile, NamesFollowTheLevelAndTheMode) {
    EXPECT_EQ(HintResourceName(7, false), "Hints/Hint7");
    // The destructive mode has its own file, marked by the A at the end.
    EXPECT_EQ(HintResourceName(12, true), "Hints/Hint12A");
}

TEST(HintFile, ReadsLinesOfPointsAndKeepsDefaultsForMissingKeys) {
    std::string error;
    // The second point has no x or z and gets 0 for both; the second line has no listPoints and
    // stays in the list, empty.
    auto hint = hints::ParseHint(
        R"({"LevelID": "L3", "listLine": [{"listPoints": [{"x": 1.5, "y": -2, "z": 0}, {"y": 4}]}, {}]})", error);
    ASSERT_TRUE(hint) << error;
    EXPECT_EQ(hint->LevelID, "L3");
    ASSERT_EQ(hint->listLine.size(), 2u);
    EXPECT_EQ(hint->listLine[0].listPoints, (std::vector<Vector3>{{1.5f, -2, 0}, {0, 4, 0}}));
    EXPECT_TRUE(hint->listLine[1].listPoints.empty());

    // An object without any keys is still a valid hint, unlike the empty text refused below.
    auto empty = hints::ParseHint("{}", error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->LevelID.empty());
    EXPECT_TRUE(empty->listLine.empty());
}

TEST(HintFile, RefusesTextThatIsNotAHint) {
    // The texts go wrong at different depths, from no JSON at all to a single coordinate. 1e60 is
    // too large for a float; 1e30 fits in one and is refused all the same.
    for (const char* text :
         {"", "not json", "[1, 2]", R"({"listLine": 3})", R"({"listLine": [{"listPoints": {}}]})",
          R"({"listLine": [{"listPoints": [{"x": "left", "y": 0}]}]})",
          R"({"listLine": [{"listPoints": [{"x": 1e60, "y": 0}]}]})",
          R"({"listLine": [{"listPoints": [{"x": 0, "y": 0}, {"x": 1e30, "y": 0}]}]})", R"({"listLine": [7]})"}) {
        std::string error;
        EXPECT_FALSE(hints::ParseHint(text, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(HintFile, ThePlayersReaderKeepsNoValueFarOutsideAnyLevel) {
    // Where ParseHint refuses a file for 1e30, this reader accepts it and puts 0 in place of the
    // value. The point itself stays, so the count and order of the points do not change.
    auto hint =
        ParseLevelHint(R"({"listLine": [{"listPoints": [{"x": 0, "y": 0}, {"x": 1e30, "y": 0}, {"x": 1, "y": 0}]}]})");
    ASSERT_TRUE(hint);
    ASSERT_EQ(hint->listLine.size(), 1u);
    EXPECT_EQ(hint->listLine[0].listPoints, (std::vector<Vector3>{{0, 0, 0}, {0, 0, 0}, {1, 0, 0}}));
}

}  // namespace
