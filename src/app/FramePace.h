#pragma once
// How soon the next frame is due in a window. Every frame at the full rate while the game is
// being played: input coming or the pointer held, a body moving, a tween running; and for a
// moment after, so that a short pause between two moves never drops a frame. Otherwise only
// idle animations go on (a breathing hero, the lesson's pointing hand, a swaying title): they
// run at the idle rate and the loop waits for input between frames, which is what makes a still
// screen cheap.
namespace app {

class FramePace {
public:
    static constexpr double kFullRate = 60;
    static constexpr double kIdleRate = 15;
    static constexpr double kHoldSeconds = 0.5;

    // What the frame just run showed.
    struct Frame {
        float seconds = 0;          // its length
        bool input = false;         // events came, or the pointer is held
        bool bodiesMoving = false;  // PhysicsWorld::AnyBodyMoving
        bool tweens = false;        // tweens running
    };
    // Takes in the frame; returns the seconds from it to the next one.
    double Next(const Frame& frame);
    bool Idle() const { return calmFor_ >= kHoldSeconds; }

private:
    double calmFor_ = 0;
};

}  // namespace app
