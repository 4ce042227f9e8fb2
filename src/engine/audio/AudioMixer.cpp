/*
 * Keeps three decibel levels by parameter name and turns master plus group into a linear gain,
 * with each accepted change refreshing the sources' volumes.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine {

AudioMixer& AudioMixer::Main() {
    static AudioMixer mixer;
    return mixer;
}

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    float* slot = name == "MasterVolume"  ? &master_
                  : name == "MusicVolume" ? &music_
                  : name == "SFXVolume"   ? &sfx_
                                          : nullptr;
    // NaN has to be refused here, because clamp would let it through.
    if (!slot || !std::isfinite(decibels)) return false;
    *slot = std::clamp(decibels, kSilence, 20.f);
    AudioSource::RefreshVolumes();
    return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& decibels) const {
    const float* slot = name == "MasterVolume"  ? &master_
                        : name == "MusicVolume" ? &music_
                        : name == "SFXVolume"   ? &sfx_
                                                : nullptr;
    if (!slot) return false;
    decibels = *slot;
    return true;
}

float AudioMixer::Gain(AudioGroup group) const {
    // Adding decibels multiplies gains: master -6 and music -14 sum to -20 dB, a gain of 0.1. Sums
    // above 0 dB are capped at 1.
    const float level = master_ + (group == AudioGroup::Music ? music_ : sfx_);
    if (level <= kSilence) return 0;
    return std::min(1.f, std::pow(10.f, level / 20.f));
}

}  // namespace engine
