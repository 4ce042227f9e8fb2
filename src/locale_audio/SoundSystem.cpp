/*
 * Keeps the player's audio preferences and turns them into decibel levels on the engine's mixer.
 * Start loads the stored setting before applying it, and the enable and volume handlers then
 * change the setting and the mixer together. Each level passes through SetMixer, which converts
 * 0..1 to decibels. Changes stay in memory until the app pauses, when the whole setting is stored
 * as JSON. Music loops on one player, while effects take turns on the pool.
 */
#include "locale_audio/SoundSystem.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "foundation/Logger.h"
#include "foundation/OfflineData.h"

namespace locale_audio {

namespace {
constexpr std::string_view kTag = "[Sound]";

// Other apps' audio cannot be detected on this platform.
bool IsOtherAudioPlaying() { return false; }

// The key is checked first because operator[] on a const JSON object requires it to exist. Numbers
// are clamped, so 1.7 gives 1 and -0.2 gives 0; one that is not finite as a float gives the
// fallback.
float Volume(const nlohmann::json& j, const char* key, float fallback) {
    if (!j.contains(key) || !j[key].is_number()) return fallback;
    const float v = j[key].get<float>();
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : fallback;
}

// Only a JSON true or false counts: a stored 1 or "true" gives the fallback.
bool Flag(const nlohmann::json& j, const char* key, bool fallback) {
    return j.contains(key) && j[key].is_boolean() ? j[key].get<bool>() : fallback;
}
}  // namespace

std::string AudioSetting::ToJson() const {
    nlohmann::ordered_json j;
    j["sfxVolume"] = sfxVolume;
    j["musicVolume"] = musicVolume;
    j["musicEnabled"] = musicEnabled;
    j["sfxEnabled"] = sfxEnabled;
    return j.dump();
}

AudioSetting AudioSetting::FromJson(const std::string& json) {
    AudioSetting setting;
    // With exceptions turned off, malformed text yields a discarded value, which also fails the
    // object test below.
    const nlohmann::json j = nlohmann::json::parse(json, nullptr, false);
    if (!j.is_object()) {
        foundation::Logger::Error("the stored audio setting is not a JSON object; the defaults are used", kTag);
        return setting;
    }
    setting.sfxVolume = Volume(j, "sfxVolume", setting.sfxVolume);
    setting.musicVolume = Volume(j, "musicVolume", setting.musicVolume);
    setting.musicEnabled = Flag(j, "musicEnabled", setting.musicEnabled);
    setting.sfxEnabled = Flag(j, "sfxEnabled", setting.sfxEnabled);
    return setting;
}

// Half volume gives 0.5 * 80 - 80 = -40 dB. Nothing is clamped here, so callers must pass 0..1.
float SoundSystem::processMixerValue(float value) { return value * 80.f - 80.f; }

void SoundSystem::SetMixer(const char* parameter, float volume) {
    if (Mixer) Mixer->SetFloat(parameter, processMixerValue(volume));
}

void SoundSystem::Start() {
    if (foundation::OfflineData::Store() && foundation::OfflineData::ContainsKey(AUDIO_SETTING))
        setting = AudioSetting::FromJson(foundation::OfflineData::GetString(AUDIO_SETTING));
    CheckMasterVolume();
    OnEnableMusic(setting.musicEnabled);
    OnEnableSFX(setting.sfxEnabled);
}

void SoundSystem::OnApplicationPause(bool paused) {
    if (!paused) {
        CheckMasterVolume();
        return;
    }
    if (foundation::OfflineData::Store()) foundation::OfflineData::SetString(AUDIO_SETTING, setting.ToJson());
}

void SoundSystem::CheckMasterVolume() { OnMasterVolumeChange(IsOtherAudioPlaying() ? 0.f : 1.f); }

void SoundSystem::OnMasterVolumeChange(float value) { SetMixer(MASTER_VOLUME, value); }

void SoundSystem::OnEnableMusic(bool enable) {
    setting.musicEnabled = enable;
    // Disabling leaves musicVolume untouched and sends 0, which is -80 dB, so enabling again
    // restores the former level.
    SetMixer(MUSIC_VOLUME, enable ? setting.musicVolume : 0.f);
}

void SoundSystem::OnEnableSFX(bool enable) {
    setting.sfxEnabled = enable;
    SetMixer(SFX_VOLUME, enable ? setting.sfxVolume : 0.f);
}

// Heard whether or not music is enabled: the slider moves the level the toggle returns to.
void SoundSystem::OnMusicVolumeChange(float value) {
    setting.musicVolume = value;
    SetMixer(MUSIC_VOLUME, value);
}

void SoundSystem::OnSFXVolumeChange(float value) {
    setting.sfxVolume = value;
    SetMixer(SFX_VOLUME, value);
}

void SoundSystem::PlayBGM(const std::shared_ptr<engine::AudioClip>& bgm) {
    if (bgm) MusicPlayer.clip = bgm;
    MusicPlayer.loop = true;
    MusicPlayer.Play();
}

engine::AudioSource& SoundSystem::GetSFXAudioSource() {
    // A returned player is not reserved: until it plays, another call can return the same one.
    // Pool entries are pointers, so references to players survive the vector's growth.
    for (const auto& source : sfxPool)
        if (!source->IsPlaying()) return *source;
    sfxPool.push_back(std::make_unique<engine::AudioSource>(engine::AudioGroup::SFX));
    return *sfxPool.back();
}

void SoundSystem::TriggerSFX(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource& source = GetSFXAudioSource();
    source.clip = clip;
    source.loop = false;
    source.Play();
}

}  // namespace locale_audio
