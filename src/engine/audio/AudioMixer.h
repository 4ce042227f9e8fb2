#pragma once
// The mix: a master level over two groups, music and effects, each set in decibels through its
// exposed parameter ("MasterVolume", "MusicVolume", "SFXVolume"). A source plays at the sum of
// the master and its group's level; -80 dB and below is silence.
#include <string>

namespace engine {

enum class AudioGroup { Music, SFX };

class AudioMixer {
public:
    static AudioMixer& Main();

    // False (and nothing changes) for a name that is not one of the three parameters.
    bool SetFloat(const std::string& name, float decibels);
    bool GetFloat(const std::string& name, float& decibels) const;

    // The linear gain, 0 to 1, a source of `group` plays at.
    float Gain(AudioGroup group) const;

    static constexpr float kSilence = -80.f;

private:
    float master_ = 0, music_ = 0, sfx_ = 0;
};

}  // namespace engine
