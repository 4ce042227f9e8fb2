#pragma once
// SDL's dummy sound output for one test: clips play (and end) in real time, nothing is heard.
#include <cstdlib>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

namespace testsupport {

struct SoundOutput {
    SoundOutput() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        open = engine::audio::Open();
    }
    ~SoundOutput() { engine::audio::Close(); }

    // A quiet tone of `seconds`, long enough to still sound while a test looks.
    static std::shared_ptr<engine::AudioClip> Tone(float seconds = 3) {
        std::vector<short> samples(size_t(seconds * 22050));
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = short((i / 50) % 2 ? 800 : -800);
        return engine::AudioClip::FromSamples(samples, 22050);
    }

    bool open = false;
};

}  // namespace testsupport
