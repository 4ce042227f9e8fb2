/*
 * Keeps one set of channels, built at the first call.
 */
#include "play/PlayEvents.h"

namespace play {

Channels& Events() {
    static Channels channels;
    return channels;
}

}  // namespace play
