/*
 * Calls FillOutline directly, with no scene or canvas, and compares the returned polygon point by
 * point with an expected one, so the order of the points matters as well as the shape. Points are
 * fractions of the rectangle, with y up.
 */
#include <gtest/gtest.h>

#include "engine/ui/Image.h"

using namespace engine;

namespace {
struct FillCase {
    const char* what;
    FillMethod method;
    FillOrigin origin;
    float amount;
    // A radial outline starts at the centre and takes in each corner the sweep passes: the half
    // clock passes two and has five points.
    std::vector<Vec2> outline;
};
}  // namespace

TEST(ImageFill, OutlinesTheFilledPart) {
    const FillCase cases[] = {
        {"bar from the left", FillMethod::Horizontal, FillOrigin::Left, 0.6f, {{0, 0}, {.6f, 0}, {.6f, 1}, {0, 1}}},
        {"bar from the right",
         FillMethod::Horizontal,
         FillOrigin::Right,
         0.25f,
         {{.75f, 0}, {1, 0}, {1, 1}, {.75f, 1}}},
        {"column from the top", FillMethod::Vertical, FillOrigin::Top, 0.5f, {{0, .5f}, {1, .5f}, {1, 1}, {0, 1}}},
        {"quarter clock", FillMethod::Radial360, FillOrigin::Top, 0.25f, {{.5f, .5f}, {.5f, 1}, {1, 1}, {1, .5f}}},
        {"half clock", FillMethod::Radial360, FillOrigin::Top, 0.5f, {{.5f, .5f}, {.5f, 1}, {1, 1}, {1, 0}, {.5f, 0}}},
        {"over full clamps", FillMethod::Horizontal, FillOrigin::Left, 3, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
        {"empty", FillMethod::Vertical, FillOrigin::Bottom, 0, {}},
        {"not filled ignores the amount", FillMethod::None, FillOrigin::Left, 0, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}},
    };
    for (const FillCase& c : cases) {
        std::vector<Vec2> got = FillOutline(c.method, c.origin, true, c.amount);
        // Ends the test when the counts differ, because the loop below indexes the expected points
        // by the size of the result.
        ASSERT_EQ(got.size(), c.outline.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.outline[i].x, 1e-5f) << c.what << " point " << i;
            EXPECT_NEAR(got[i].y, c.outline[i].y, 1e-5f) << c.what << " point " << i;
        }
    }
}

TEST(ImageFill, CounterClockwiseSweepsTheOtherWay) {
    std::vector<Vec2> got = FillOutline(FillMethod::Radial360, FillOrigin::Top, false, 0.25f);
    ASSERT_EQ(got.size(), 4u);
    // A quarter turn this way ends at the middle of the left side; the clockwise quarter above
    // ends at (1, 0.5).
    EXPECT_NEAR(got.back().x, 0, 1e-5f);
    EXPECT_NEAR(got.back().y, 0.5f, 1e-5f);
}
