#include <gtest/gtest.h>

#include "engine/math/Vec2.h"

using namespace engine;

TEST(LerpAngle, GoesTheShorterWayRound) {
    struct Case {
        float from, to, t, expected;
    };
    const Case cases[] = {
        {10, 30, 0.5f, 20},       {170, -170, 0.5f, 180},  // across the half turn, not back through 0
        {-170, 170, 0.25f, -175}, {350, 10, 0.5f, 360},    // stays near where it starts
        {0, 720, 0.5f, 0},                                 // whole turns are no turn
        {45, 90, 0, 45},          {45, 90, 1, 90},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(LerpAngle(c.from, c.to, c.t), c.expected, 1e-3f) << c.from << " to " << c.to << " at " << c.t;
}
