#pragma once
// The sound output, over SDL_mixer. Everything else in the audio layer works without it: a run
// without a sound device (a server, a test) plays nothing and fails nothing.
#include <string>

namespace engine::audio {

// Where the mix goes. Silent plays into nothing, unless the environment's SDL_AUDIODRIVER names
// a driver; a recording writes raw 16-bit stereo at 44.1 kHz to `file` and keeps real time.
struct Output {
    enum class Kind { Device, Silent, Recording } kind = Kind::Device;
    std::string file;  // the recording's
};

// Opens the output once; false (and one log line) when there is no usable device. The first
// open chooses the output for the run.
bool Open(const Output& output = {});
// Stops every channel and closes the output.
void Close();
bool IsOpen();

}  // namespace engine::audio
