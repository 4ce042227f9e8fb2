// A hint line as the finger draws it, and which lines are taught as a held press.
#include <gtest/gtest.h>

#include <cmath>

#include "hints/FingerStroke.h"

using namespace hints;
using namespace leveldata;

namespace {

// Places points evenly on an oval and stops one step short of the start, so the outline is left
// open. Radii of 1 with four points give (1,0), (0,1), (-1,0) and (0,-1).
LevelHintLineData Around(engine::Vec2 middle, float rx, float ry, int points) {
    LevelHintLineData line;
    for (int i = 0; i < points; ++i) {
        const float a = 2 * 3.14159265f * i / points;
        line.listPoints.emplace_back(middle + engine::Vec2{rx * std::cos(a), ry * std::sin(a)});
    }
    return line;
}

TEST(FingerStroke, StepsAtMostATenthAndPassesEveryPoint) {
    LevelHintLineData line;
    line.listPoints = {engine::Vec2{0, 0}, engine::Vec2{0.25f, 0}, engine::Vec2{0.25f, 0.05f}};
    const std::vector<engine::Vec2> stroke = hints::FingerStroke(line);
    // The start, three steps for the stretch of 0.25 and one for the stretch of 0.05; index 3 is
    // therefore the corner.
    ASSERT_EQ(stroke.size(), 1u + 3 + 1);
    EXPECT_EQ(stroke[3], (engine::Vec2{0.25f, 0}));
    EXPECT_EQ(stroke.back(), (engine::Vec2{0.25f, 0.05f}));
    for (size_t i = 1; i < stroke.size(); ++i)
        EXPECT_LE(engine::Vec2::Distance(stroke[i - 1], stroke[i]), hints::STEP + 1e-5f);
}

TEST(FingerStroke, OnlyARoundOutlineIsABall) {
    LevelHintLineData box;
    box.listPoints = {engine::Vec2{1, 1}, engine::Vec2{2, 1}, engine::Vec2{2, 2}, engine::Vec2{1, 2},
                      engine::Vec2{1, 1.05f}};
    // Four corners of a square lie equally far from the middle, so equal distance alone must not
    // make a ball; the flat oval has enough points but unequal radii.
    struct Case {
        const char* what;
        LevelHintLineData line;
        bool ball;
    } cases[] = {
        {"a drawn ball", Around({1.4f, 1.5f}, 0.32f, 0.32f, 16), true},
        {"a box", box, false},
        {"a square's four corners", Around({0, 0}, 1, 1, 4), false},
        {"a flat oval", Around({0, 0}, 1, 0.3f, 16), false},
    };
    for (const Case& c : cases) EXPECT_EQ(hints::IsBall(c.line), c.ball) << c.what;
    // This is the centre of the bounds. The average of the five points would have an x of 1.4.
    EXPECT_EQ(hints::Middle(box), (engine::Vec2{1.5f, 1.5f}));
}

}  // namespace
