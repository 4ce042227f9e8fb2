#pragma once
// What the game asks of the sound manager, by the name of one of its players ("mouseShoot",
// "beeIdle", "levelComplete") or of one of its lists ("listCollides"), of which a random entry
// plays. The sound manager plugs itself in; until it does, or in a run
// without sound, every cue is silent. Code below the sound manager calls these, so that an item
// does not need the sound manager itself.
#include <functional>
#include <string>

namespace locale_audio {

namespace sound {

struct Player {
    std::function<void(const std::string& name, bool loop)> play;
    std::function<void(const std::string& name)> stop;
};

// Plays the named player once (or loops it) when sound effects are on.
void Play(const std::string& name, bool loop = false);
// Stops the named player (a loop that ends with its situation).
void Stop(const std::string& name);

// The sound manager, or an empty Player to fall silent.
void Use(Player player);

}  // namespace sound

}  // namespace locale_audio
