/*
 * Drives a TouchController through the UI fixture's pointer calls and checks its horizontal
 * movement per frame and its press signal. The movement is read directly after each pointer call,
 * while the press is recorded by a helper component during its own Update.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "drawing/TouchController.h"
#include "engine/ui/UiFixture.h"

using namespace drawing;

using drawing::TouchController;

namespace {
// The UI fixture plus a touch controller, and a component that notes what it says each frame.
class TouchControllerTest : public UiFixture {
protected:
    // TouchDown holds only for the press frame, so it is sampled inside Update and kept for the
    // test to read afterwards.
    struct Driver : engine::Component {
        TouchController* touch = nullptr;
        bool sawTouchDown = false;
        void Update() override { sawTouchDown = touch->TouchDown(); }
    };
    TouchControllerTest() {
        touch = scene.CreateObject("TouchController")->AddComponent<TouchController>();
        driver = scene.CreateObject("Driver")->AddComponent<Driver>();
        driver->touch = touch;
        Panel("Button", {0.5f, 0.5f}, {0, 0}, {400, 200});  // screen 170..370 x 430..530
    }
    TouchController* touch;
    Driver* driver;
};
}  // namespace

TEST_F(TouchControllerTest, DeltaFollowsTheFingerAndResetsWhenItLifts) {
    // NaN marks "no earlier position", since 0 is a valid coordinate.
    EXPECT_TRUE(std::isnan(touch->lastTouchX));
    Down({100, 800});
    EXPECT_FLOAT_EQ(touch->DeltaTouchX(), 0);  // no earlier position
    Move({130, 800});
    EXPECT_FLOAT_EQ(touch->DeltaTouchX(), 30);
    Move({125, 790});
    // The delta is against the previous position, 125 - 130, not against where the finger first
    // landed.
    EXPECT_FLOAT_EQ(touch->DeltaTouchX(), -5);
    Up({125, 790});
    EXPECT_FLOAT_EQ(touch->DeltaTouchX(), 0);
    EXPECT_TRUE(std::isnan(touch->lastTouchX));
}

TEST_F(TouchControllerTest, TouchDownOnlyOnThePressFrameAndNotOverAWidget) {
    Down({100, 800});
    EXPECT_TRUE(driver->sawTouchDown);
    Move({110, 800});
    EXPECT_FALSE(driver->sawTouchDown);  // held, not pressed
    Up({110, 800});
    Down({270, 480});  // on the button
    EXPECT_FALSE(driver->sawTouchDown);
}
