#pragma once
// The mix the player controls: master, music and effect levels on the engine's mixer, the
// player's audio preferences (kept under "AUDIO_SETTING", written when the app pauses), and a
// pool of one-shot effect players that grows only when every pooled player is busy.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"

namespace locale_audio {

struct AudioSetting {
    float sfxVolume = 1;
    float musicVolume = 1;
    bool musicEnabled = true;
    bool sfxEnabled = true;

    std::string ToJson() const;
    // Defaults for what is missing or malformed (logged).
    static AudioSetting FromJson(const std::string& json);
};

class SoundSystem final : public engine::Component {
public:
    static constexpr const char* MASTER_VOLUME = "MasterVolume";
    static constexpr const char* MUSIC_VOLUME = "MusicVolume";
    static constexpr const char* SFX_VOLUME = "SFXVolume";
    static constexpr const char* AUDIO_SETTING = "AUDIO_SETTING";
    static constexpr float MIN_MIXER_VALUE = -80.f;

    engine::AudioMixer* Mixer = &engine::AudioMixer::Main();
    engine::AudioSource MusicPlayer{engine::AudioGroup::Music};
    std::vector<std::unique_ptr<engine::AudioSource>> sfxPool;
    AudioSetting setting;

    void CheckMasterVolume();
    void OnMasterVolumeChange(float value);
    void OnMusicVolumeChange(float value);
    void OnSFXVolumeChange(float value);
    void OnEnableMusic(bool enable);
    void OnEnableSFX(bool enable);

    // Loops `bgm` (or the clip already set) on the music player.
    void PlayBGM(const std::shared_ptr<engine::AudioClip>& bgm);
    // Plays `clip` once on a free pooled player.
    void TriggerSFX(const std::shared_ptr<engine::AudioClip>& clip);
    engine::AudioSource& GetSFXAudioSource();

    // Volume 0..1 to decibels: 1 is 0 dB, 0 is -80 dB, linear between.
    static float processMixerValue(float value);

    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    void SetMixer(const char* parameter, float volume);
};

}  // namespace locale_audio
