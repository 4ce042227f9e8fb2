/*
 * Adds up the calm time between signs of play and derives the next frame's interval from it.
 */
#include "app/FramePace.h"

namespace app {

double FramePace::Next(const Frame& frame) {
    const bool playing = frame.input || frame.bodiesMoving || frame.tweens;
    calmFor_ = playing ? 0 : calmFor_ + frame.seconds;
    return 1 / (Idle() ? kIdleRate : kFullRate);
}

}  // namespace app
