/*
 * Checks the volume arithmetic of the mixer and the voice counting of a source. Levels are in
 * decibels and add up, and Gain turns the sum into a linear factor. The source tests run once with
 * the output closed and once with it open, since a source has to cope with both.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "support/SoundOutput.h"

using engine::AudioGroup;
using engine::AudioMixer;
using engine::AudioSource;

TEST(AudioMixer, GroupsPlayAtMasterPlusTheirLevel) {
    AudioMixer mixer;
    EXPECT_FLOAT_EQ(mixer.Gain(AudioGroup::SFX), 1.f);
    ASSERT_TRUE(mixer.SetFloat("MasterVolume", -6.f));
    ASSERT_TRUE(mixer.SetFloat("SFXVolume", -14.f));
    // The levels add to -6 - 14 = -20 dB, and 10^(-20 / 20) = 0.1. Music has only the master's -6
    // dB, about 0.501.
    EXPECT_NEAR(mixer.Gain(AudioGroup::SFX), 0.1f, 1e-4f);  // -20 dB
    EXPECT_NEAR(mixer.Gain(AudioGroup::Music), 0.501f, 1e-3f);
    ASSERT_TRUE(mixer.SetFloat("MusicVolume", -80.f));
    // Exactly 0 is expected, although -86 dB in all would still come to about 0.00005.
    EXPECT_EQ(mixer.Gain(AudioGroup::Music), 0.f);
    float db = 0;
    EXPECT_FALSE(mixer.SetFloat("Loudness", 0.f));
    EXPECT_FALSE(mixer.GetFloat("Loudness", db));
    ASSERT_TRUE(mixer.GetFloat("SFXVolume", db));
    // Reading gives back the group's own level, without the master's share.
    EXPECT_FLOAT_EQ(db, -14.f);
}

TEST(AudioSource, WithoutAnOutputNothingPlaysAndNothingFails) {
    engine::audio::Close();
    AudioSource source;
    source.clip = engine::AudioClip::FromSamples({1, 2, 3}, 22050);
    // No clip can be made without an output, so the calls below also run with a null clip.
    EXPECT_EQ(source.clip, nullptr);
    source.Play();
    source.PlayOneShot(source.clip);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
}

TEST(AudioSource, PlayRestartsOneShotsOverlapStopSilences) {
    testsupport::SoundOutput output;
    ASSERT_TRUE(output.open);
    AudioSource source;
    source.clip = testsupport::SoundOutput::Tone();
    ASSERT_NE(source.clip, nullptr);
    EXPECT_NEAR(source.clip->Length(), 3.f, 0.01f);
    source.Play();
    source.Play();
    EXPECT_EQ(source.Voices(), 1);
    // More voices than the mixer's first channels: it grows.
    for (int i = 0; i < 12; ++i) source.PlayOneShot(source.clip);
    // One voice from Play, which replaced its earlier one, plus twelve one-shots.
    EXPECT_EQ(source.Voices(), 13);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());

    // A clip that ends leaves its source silent.
    source.clip = testsupport::SoundOutput::Tone(0.05f);
    source.Play();
    SDL_Delay(400);
    EXPECT_FALSE(source.IsPlaying());
}
