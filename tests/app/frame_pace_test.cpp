#include "app/FramePace.h"

#include <gtest/gtest.h>

using namespace app;

namespace {

constexpr float kFrame = 1.f / 60;
constexpr double kFull = 1 / FramePace::kFullRate, kIdle = 1 / FramePace::kIdleRate;

// Runs calm frames for `seconds`; returns the interval the last one asked for.
double Calm(FramePace& pace, double seconds) {
    double interval = kFull;
    for (double t = 0; t < seconds; t += kFrame) interval = pace.Next({kFrame});
    return interval;
}

TEST(FramePace, ACalmScreenDropsToTheIdleRateOnlyAfterTheHold) {
    FramePace pace;
    EXPECT_EQ(Calm(pace, FramePace::kHoldSeconds * 0.8), kFull);
    EXPECT_FALSE(pace.Idle());
    EXPECT_EQ(Calm(pace, FramePace::kHoldSeconds * 0.4), kIdle);
    EXPECT_TRUE(pace.Idle());
    // Idle frames are longer, and count as calm time too.
    EXPECT_EQ(pace.Next({float(kIdle)}), kIdle);
}

TEST(FramePace, AnythingBeingPlayedBringsBackTheFullRateAtOnceAndHoldsIt) {
    const FramePace::Frame lively[] = {
        {float(kIdle), true, false, false},  // input, or the pointer held
        {float(kIdle), false, true, false},  // a body moving
        {float(kIdle), false, false, true},  // a tween running
    };
    for (const FramePace::Frame& frame : lively) {
        FramePace pace;
        Calm(pace, 2 * FramePace::kHoldSeconds);
        ASSERT_TRUE(pace.Idle());
        EXPECT_EQ(pace.Next(frame), kFull);
        EXPECT_EQ(Calm(pace, FramePace::kHoldSeconds * 0.8), kFull) << "a short pause keeps every frame";
    }
}

}  // namespace
