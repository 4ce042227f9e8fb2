/*
 * Checks the easing curves at their ends, beyond them and at a few known points.
 */
#include <gtest/gtest.h>

#include "engine/tween/Easing.h"

using namespace engine;

TEST(Easing, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Relies on the enum running without gaps from 0 to InOutBounce; a curve added after that one
    // would not be covered.
    for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease ease = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5) << "curve " << i;
        EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5) << "curve " << i;
        EXPECT_NEAR(Evaluate(ease, -2), 0, 1e-5) << "curve " << i << " clamps below";
        EXPECT_NEAR(Evaluate(ease, 3), 1, 1e-5) << "curve " << i << " clamps above";
    }
}

TEST(Easing, MidpointsHaveTheirShape) {
    struct Case {
        Ease ease;
        float at;
        float expected;
    };
    // Worked by hand: InQuint is 0.5^5 = 1/32 and OutQuint its mirror, 1 - 1/32. InOutCubic is 4 *
    // 0.25^3 = 0.0625, OutQuad 1 - 0.5^2 = 0.75.
    const Case cases[] = {
        {Ease::Linear, 0.5f, 0.5f},         {Ease::InQuint, 0.5f, 1.f / 32}, {Ease::OutQuint, 0.5f, 31.f / 32},
        {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::OutQuad, 0.5f, 0.75f},    {Ease::InOutSine, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.at), c.expected, 1e-6) << static_cast<int>(c.ease);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0) << "back pulls away before it goes";
}
