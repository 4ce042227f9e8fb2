/*
 * Forwards cues to one shared Player, dropping those whose function is not set.
 */
#include "locale_audio/SoundCues.h"

namespace locale_audio {

namespace sound {
namespace {
// Built on first use, so it exists however early the first cue comes.
Player& Current() {
    static Player player;
    return player;
}
}  // namespace

void Play(const std::string& name, bool loop) {
    if (Current().play) Current().play(name, loop);
}

void Stop(const std::string& name) {
    if (Current().stop) Current().stop(name);
}

void Use(Player player) { Current() = std::move(player); }

}  // namespace sound

}  // namespace locale_audio
