/*
 * Turns a sound file or raw samples into a mixer chunk that the AudioClip owns and frees. Both
 * ways need the audio output to be open, since the data is converted to its format, and both
 * return null on failure.
 */
#include "engine/audio/AudioClip.h"

#include <SDL2/SDL_mixer.h>

#include <cstring>
#include <set>

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {
// A function-local static is built on first use, so the folder is ready whatever the order of
// static initialisation.
std::filesystem::path& Folder() {
    static std::filesystem::path folder = "assets/sounds";
    return folder;
}
}  // namespace

AudioClip::~AudioClip() {
    // The chunk is handed back to the mixer only while the output is open.
    if (chunk_ && audio::IsOpen()) Mix_FreeChunk(chunk_);
}

void AudioClip::SetDirectory(std::filesystem::path directory) { Folder() = std::move(directory); }
const std::filesystem::path& AudioClip::Directory() { return Folder(); }

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    if (!audio::IsOpen()) return nullptr;
    // The .ogg file wins over a .wav of the same name. If it exists but does not decode, the
    // search ends without trying the .wav.
    for (const char* extension : {".ogg", ".wav"}) {
        const std::filesystem::path path = Folder() / (name + extension);
        std::error_code ec;
        // With an error code the test does not throw; a path that cannot be examined counts as
        // absent.
        if (!std::filesystem::exists(path, ec)) continue;
        if (Mix_Chunk* chunk = Mix_LoadWAV(path.string().c_str()))
            return std::shared_ptr<AudioClip>(new AudioClip(name, chunk));
        Log(LogLevel::Error, "sound " + path.string() + " does not decode: " + Mix_GetError());
        return nullptr;
    }
    static std::set<std::string> missing;
    if (missing.insert(name).second) Log(LogLevel::Warning, "no sound '" + name + "' in " + Folder().string());
    return nullptr;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(const std::vector<short>& samples, int rate) {
    if (!audio::IsOpen() || samples.empty()) return nullptr;
    // Through SDL's converter into the output's format, as a file would be.
    SDL_AudioCVT cvt;
    int outRate = 0, outChannels = 0;
    Uint16 outFormat = 0;
    Mix_QuerySpec(&outRate, &outFormat, &outChannels);
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, 1, rate, outFormat, Uint8(outChannels), outRate) < 0) return nullptr;
    const int bytes = int(samples.size() * sizeof(short));
    cvt.len = bytes;
    // SDL converts in place, so the buffer needs room for the largest intermediate size, len *
    // len_mult. It comes from SDL_malloc to match the SDL_free calls.
    cvt.buf = static_cast<Uint8*>(SDL_malloc(size_t(bytes) * size_t(cvt.len_mult)));
    if (!cvt.buf) return nullptr;
    std::memcpy(cvt.buf, samples.data(), size_t(bytes));
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    // len_cvt is filled in by the conversion, so the plain byte count is used when none was
    // needed. The chunk points at this buffer instead of copying it.
    Mix_Chunk* chunk = Mix_QuickLoad_RAW(cvt.buf, Uint32(cvt.needed ? cvt.len_cvt : bytes));
    if (!chunk) {
        SDL_free(cvt.buf);
        return nullptr;
    }
    chunk->allocated = 1;  // Mix_FreeChunk frees the buffer too
    return std::shared_ptr<AudioClip>(new AudioClip("samples", chunk));
}

float AudioClip::Length() const {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!chunk_ || !Mix_QuerySpec(&rate, &format, &channels)) return 0;
    // Stereo 16-bit has 4 bytes per frame, so at 44100 Hz a chunk of 176400 bytes lasts one
    // second.
    const int frameBytes = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    return float(chunk_->alen) / float(frameBytes * rate);
}

}  // namespace engine
