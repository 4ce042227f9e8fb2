#include "engine/audio/AudioDevice.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <cstdlib>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"

namespace engine::audio {
namespace {
bool open = false;
// Kept up after a failed open too: quitting it waits out the device-watching thread's sleep
// (a tenth of a second with ALSA), which would hold up the first frame.
bool subsystemUp = false;
constexpr int kRate = 44100;
constexpr int kChunkSamples = 1024;
}  // namespace

bool Open(const Output& output) {
    if (open) return true;
    if (!subsystemUp) {
        // SDL reads its driver from the environment when the subsystem starts.
        if (output.kind == Output::Kind::Recording) {
            setenv("SDL_AUDIODRIVER", "disk", 1);
            setenv("SDL_DISKAUDIOFILE", output.file.c_str(), 1);
        } else if (output.kind == Output::Kind::Silent) {
            setenv("SDL_AUDIODRIVER", "dummy", 0);
        }
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log(LogLevel::Warning, std::string("no sound: ") + SDL_GetError());
            return false;
        }
        subsystemUp = true;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kChunkSamples) != 0) {
        Log(LogLevel::Warning, std::string("no sound: ") + Mix_GetError());
        return false;
    }
    open = true;
    Log(LogLevel::Info, std::string("sound on ") + SDL_GetCurrentAudioDriver());
    return true;
}

void Close() {
    if (open) {
        AudioSource::ForgetAllChannels();
        Mix_HaltChannel(-1);
        Mix_CloseAudio();
        open = false;
    }
    if (subsystemUp) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystemUp = false;
}

bool IsOpen() { return open; }

}  // namespace engine::audio
