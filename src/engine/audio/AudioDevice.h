#pragma once
// The sound output, over SDL_mixer. Everything else in the audio layer works without it: a run
// without a sound device (a server, a test) plays nothing and fails nothing.
namespace engine::audio {

// Opens the output once; false (and one log line) when there is no usable device.
bool Open();
// Stops every channel and closes the output.
void Close();
bool IsOpen();

}  // namespace engine::audio
