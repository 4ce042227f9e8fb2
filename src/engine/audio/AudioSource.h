#pragma once
// A player of one clip on the mixer's channels. Play starts the clip afresh (one voice);
// PlayOneShot adds a voice over whatever already plays, so quick repeats overlap. A source
// stops its voices when it goes.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"

namespace engine {

class AudioSource {
public:
    explicit AudioSource(AudioGroup group = AudioGroup::SFX) : group_(group) {}
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    std::shared_ptr<AudioClip> clip;
    bool loop = false;
    float volume = 1;  // 0 to 1, under the mixer's group level

    void Play();                                                  // stops this source's voices, then plays `clip`
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot);  // one more voice, never looped
    void Stop();
    bool IsPlaying() const;
    int Voices() const;  // voices sounding now

    AudioGroup Group() const { return group_; }

    // For the mixer and the output: re-apply levels, drop every voice (the output closes).
    static void RefreshVolumes();
    static void ForgetAllChannels();

private:
    void Start(const std::shared_ptr<AudioClip>& what, bool looped);
    AudioGroup group_;
};

}  // namespace engine
