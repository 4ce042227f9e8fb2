/*
 * Plays clips on mixer channels and tracks which source each channel belongs to in one table
 * indexed by channel number. Starting a voice claims a silent channel and writes the source there;
 * stopping, counting and volume updates scan the table for it. The table holds plain pointers, so
 * a source must be out of it before it is destroyed.
 */
#include "engine/audio/AudioSource.h"

#include <SDL2/SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

// Which source each mixer channel last played for. A channel that has finished may still name
// its source; Mix_Playing tells whether the voice sounds.
std::vector<AudioSource*>& Owners() {
    static std::vector<AudioSource*> owners;
    return owners;
}

// With a group gain of 0.5 and a source volume of 0.5 this gives 32 of the 128 steps.
int MixVolume(const AudioSource& source) {
    const float gain = AudioMixer::Main().Gain(source.Group()) * std::clamp(source.volume, 0.f, 1.f);
    return int(std::lround(gain * MIX_MAX_VOLUME));
}

// A silent channel, growing the mixer's channels when every one sounds.
int FreeChannel() {
    std::vector<AudioSource*>& owners = Owners();
    const int count = Mix_AllocateChannels(-1);
    owners.resize(size_t(count), nullptr);
    for (int channel = 0; channel < count; ++channel)
        if (!Mix_Playing(channel)) return channel;
    // Passing -1 above only reads the count. With all 8 channels busy this asks for 16 and returns
    // channel 8, the first new one.
    const int grown = Mix_AllocateChannels(std::max(8, count * 2));
    owners.resize(size_t(grown), nullptr);
    return grown > count ? count : -1;
}

}  // namespace

AudioSource::~AudioSource() {
    Stop();
    // Stop does nothing while the output is closed, so entries are cleared here too:
    // RefreshVolumes dereferences whatever the table holds.
    for (AudioSource*& owner : Owners())
        if (owner == this) owner = nullptr;
}

void AudioSource::Start(const std::shared_ptr<AudioClip>& what, bool looped) {
    if (!audio::IsOpen() || !what || !what->Chunk()) return;
    const int channel = FreeChannel();
    if (channel < 0) return;
    Owners()[size_t(channel)] = this;
    // Set before playing, since the channel still has the volume of its previous voice.
    Mix_Volume(channel, MixVolume(*this));
    if (Mix_PlayChannel(channel, what->Chunk(), looped ? -1 : 0) < 0) Owners()[size_t(channel)] = nullptr;
}

// The old voices stop even when there is no clip to start.
void AudioSource::Play() {
    Stop();
    Start(clip, loop);
}

void AudioSource::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot) { Start(oneShot, false); }

void AudioSource::Stop() {
    if (!audio::IsOpen()) return;
    std::vector<AudioSource*>& owners = Owners();
    for (size_t channel = 0; channel < owners.size(); ++channel)
        if (owners[channel] == this) {
            Mix_HaltChannel(int(channel));
            owners[channel] = nullptr;
        }
}

int AudioSource::Voices() const {
    if (!audio::IsOpen()) return 0;
    const std::vector<AudioSource*>& owners = Owners();
    int voices = 0;
    for (size_t channel = 0; channel < owners.size(); ++channel)
        if (owners[channel] == this && Mix_Playing(int(channel))) ++voices;
    return voices;
}

bool AudioSource::IsPlaying() const { return Voices() > 0; }

void AudioSource::RefreshVolumes() {
    if (!audio::IsOpen()) return;
    const std::vector<AudioSource*>& owners = Owners();
    for (size_t channel = 0; channel < owners.size(); ++channel)
        if (owners[channel]) Mix_Volume(int(channel), MixVolume(*owners[channel]));
}

void AudioSource::ForgetAllChannels() { Owners().clear(); }

}  // namespace engine
