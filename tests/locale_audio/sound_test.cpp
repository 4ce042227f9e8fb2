/*
 * Checks which sounds play by driving the sound manager, the cue functions, the play events and
 * the volume settings, then asking the audio sources whether they are playing. The preference
 * store, the play state and the main mixer are shared by the whole process, so the fixture
 * installs its own and resets them afterwards. Tests that count on playing sources first require
 * an open sound output. The manager must exist before cues are played or events raised, since it
 * is what answers them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Scene.h"
#include "engine/storage/KeyValueStore.h"
#include "foundation/OfflineData.h"
#include "locale_audio/SoundCues.h"
#include "locale_audio/SoundManager.h"
#include "locale_audio/SoundSystem.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"
#include "support/LogCapture.h"
#include "support/SoundOutput.h"
#include "support/TempDir.h"

using namespace foundation;
using namespace locale_audio;
using namespace play;

class SoundFixture : public ::testing::Test {
protected:
    // The body runs after every member is built, so the state is ready when its address is handed
    // out although the initializer list does not name it.
    SoundFixture() : store(dir / "prefs.db") {
        foundation::OfflineData::Use(&store);
        play::PlayState::Use(&state);
    }
    // Clears the global pointers while the store and the state still exist; the members are
    // destroyed only after this body.
    ~SoundFixture() override {
        play::PlayState::Use(nullptr);
        foundation::OfflineData::Use(nullptr);
        // Volumes set by one test would otherwise carry over into the next, as the mixer outlives
        // the fixture.
        engine::AudioMixer::Main() = engine::AudioMixer();
    }

    // A sound manager whose players all hold a long tone, after its first frame.
    SoundManager* MakeManager() {
        auto* manager = scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
        const auto tone = testsupport::SoundOutput::Tone();
        // Every player gets a clip, so one that stays silent was not started; it did not merely
        // lack a sound. The tone is long so that a started player is still playing when it is
        // checked.
        for (const std::string& name : SoundManager::PlayerNames()) manager->Player(name)->clip = tone;
        for (const auto& [list, size] : SoundManager::ListSizes())
            for (auto& source : *manager->List(list)) source->clip = tone;
        // Comes after the clips are set, because the music starts on the first frame and needs its
        // clip by then.
        scene.Tick(1.f / 60);
        return manager;
    }

    // Adds up the voices of the whole list, since a test cannot know which source was picked. A
    // sum of 1 means that exactly one was.
    static int ListVoices(SoundManager& manager, const std::string& list) {
        int voices = 0;
        for (auto& source : *manager.List(list)) voices += source->Voices();
        return voices;
    }

    // Declared first and so destroyed last, after the scene with its audio sources.
    testsupport::SoundOutput output;
    testsupport::TempDir dir;
    engine::KeyValueStore store;
    play::PlayState state;
    engine::Scene scene;
};

TEST_F(SoundFixture, EffectsOffPlaysNoEffectAndKeepsTheMusic) {
    ASSERT_TRUE(output.open);
    SoundManager* manager = MakeManager();
    EXPECT_TRUE(manager->Player("bgm")->IsPlaying()) << "the music starts on the first frame";
    // Despite its name this switches the effects; the music has its own switch,
    // SetIsBackgroudMusicOn.
    manager->SetIsMusicOn(false);
    // The default passed is true, so false can only come from a stored value.
    EXPECT_FALSE(foundation::OfflineData::GetBool(SoundManager::IS_MUSIC_ON, true));
    // Tries each way to start an effect: the manager's own call, its event handlers and the global
    // cue.
    manager->PlaySound(manager->Player("bomb"), false);
    manager->OnClick();
    manager->OnDraw(true);
    manager->OnObjHitWall();
    manager->OnObjHitStickMan();
    manager->OnObjHitStickWaterSeed();
    locale_audio::sound::Play("teleport");
    for (const std::string& name : SoundManager::PlayerNames()) {
        if (name == "bgm") continue;
        EXPECT_FALSE(manager->Player(name)->IsPlaying()) << name;
    }
    for (const auto& [list, size] : SoundManager::ListSizes()) EXPECT_EQ(ListVoices(*manager, list), 0) << list;
    EXPECT_TRUE(manager->Player("bgm")->IsPlaying());
}

// One voice at the end shows that neither switching on what is already on nor a second PlayBGM
// lays another copy of the music over the first.
TEST_F(SoundFixture, TheMusicSwitchStopsAndRestartsTheMusic) {
    ASSERT_TRUE(output.open);
    SoundManager* manager = MakeManager();
    engine::AudioSource* bgm = manager->Player("bgm");
    manager->SetIsBackgroudMusicOn(false);
    EXPECT_FALSE(bgm->IsPlaying());
    EXPECT_FALSE(manager->isPlayingBackground);
    EXPECT_FALSE(foundation::OfflineData::GetBool(SoundManager::IS_MUSIC_BACKGROUND_ON, true));
    manager->SetIsBackgroudMusicOn(true);
    EXPECT_TRUE(bgm->IsPlaying());
    manager->SetIsBackgroudMusicOn(true);  // its current value: nothing happens
    manager->PlayBGM(bgm);                 // and a second start is refused
    EXPECT_EQ(bgm->Voices(), 1);
}

TEST_F(SoundFixture, EffectsOverlapListsPickOneAndCuesReachTheManager) {
    ASSERT_TRUE(output.open);
    SoundManager* manager = MakeManager();
    manager->PlaySound(manager->Player("bouncy"), false);
    // A second start does not cut off the first: both run, which gives two voices.
    manager->PlaySound(manager->Player("bouncy"), false);
    EXPECT_EQ(manager->Player("bouncy")->Voices(), 2);

    locale_audio::sound::Play("listCollides");
    EXPECT_EQ(ListVoices(*manager, "listCollides"), 1);
    // One call makes two sounds, a pick from the list and the prize sound.
    manager->OnObjHitStickSeed();
    EXPECT_EQ(ListVoices(*manager, "listStickSeed"), 1);
    EXPECT_TRUE(manager->Player("prizeCollect")->IsPlaying());

    locale_audio::sound::Play("draw", true);
    EXPECT_TRUE(manager->Player("draw")->IsPlaying());
    locale_audio::sound::Stop("draw");
    EXPECT_FALSE(manager->Player("draw")->IsPlaying());
    // Effects turned off during a stroke: its end still silences the drawing sound.
    manager->OnDraw(true);
    manager->SetIsMusicOn(false);
    manager->OnDraw(false);
    EXPECT_FALSE(manager->Player("draw")->IsPlaying());
    locale_audio::sound::Play("noSuchPlayer");  // ignored
}

TEST_F(SoundFixture, ThePlayFlowIsVoiced) {
    ASSERT_TRUE(output.open);
    SoundManager* manager = MakeManager();
    play::Channels& events = play::Events();

    // Set before the event is raised, because the flags are read when the level is loaded: they
    // decide whether the bee and water sounds start.
    state.isBeeLevel = true;
    state.isWaterLevel = true;
    events.levelLoaded->Raise(1);
    EXPECT_TRUE(manager->Player("beeIdle")->IsPlaying());
    EXPECT_TRUE(manager->Player("waterenter")->IsPlaying());
    EXPECT_TRUE(manager->Player("waterAmb")->IsPlaying());

    locale_audio::sound::Play("rocketThrushLoop", true);
    // The first value tells a win from a loss: true plays levelComplete, and false, further down,
    // plays levelFailed.
    events.outcomeAccepted->Raise({true, 3, 1});
    EXPECT_FALSE(manager->Player("waterAmb")->IsPlaying());
    EXPECT_TRUE(manager->Player("waterexit")->IsPlaying());
    EXPECT_TRUE(manager->Player("levelComplete")->IsPlaying());
    EXPECT_FALSE(manager->Player("levelFailed")->IsPlaying());

    events.loadLevel->Raise();
    EXPECT_FALSE(manager->Player("rocketThrushLoop")->IsPlaying());
    // The next level has neither bees nor water, so loading it must leave the bee hum silent.
    state.isBeeLevel = false;
    state.isWaterLevel = false;
    events.levelLoaded->Raise(2);
    EXPECT_FALSE(manager->Player("beeIdle")->IsPlaying());
    events.outcomeAccepted->Raise({false, 0, 2});
    EXPECT_TRUE(manager->Player("levelFailed")->IsPlaying());
}

TEST_F(SoundFixture, EveryLoopStopsWhenTheLevelIsLeftTheAppPausesOrEffectsGoOff) {
    ASSERT_TRUE(output.open);
    SoundManager* manager = MakeManager();
    const char* loops[] = {"beeIdle", "waterAmb", "rocketThrushLoop", "draw"};
    // `end` is what must silence the loops, `back` undoes it. It is empty for a level that was
    // left, as there is nothing to return to. Undoing also leaves the manager unpaused and with
    // effects on for the next case.
    struct Case {
        const char* what;
        std::function<void()> end, back;  // back: the player returns to the level
    } cases[] = {
        {"level left", [] { play::Events().clearLevel->Raise(); }, nullptr},
        {"app paused", [this] { scene.SendApplicationPause(true); }, [this] { scene.SendApplicationPause(false); }},
        {"effects off", [manager] { manager->SetIsMusicOn(false); }, [manager] { manager->SetIsMusicOn(true); }},
    };
    // Describes a bee and water level in play, the state in which the two hums are expected to
    // come back.
    state.status = play::STATUS_PLAYING;
    state.isBeeLevel = true;
    state.isWaterLevel = true;
    for (const Case& c : cases) {
        for (const char* loop : loops) locale_audio::sound::Play(loop, true);
        c.end();
        for (const char* loop : loops) EXPECT_FALSE(manager->Player(loop)->IsPlaying()) << c.what << ": " << loop;
        EXPECT_TRUE(manager->Player("bgm")->IsPlaying()) << c.what << ": the music is no effect";
        // An empty std::function throws when called, so a case without a way back ends here.
        if (!c.back) continue;
        c.back();
        EXPECT_TRUE(manager->Player("beeIdle")->IsPlaying()) << c.what << ": the level's hum comes back";
        EXPECT_TRUE(manager->Player("waterAmb")->IsPlaying()) << c.what;
    }
}

// A volume v becomes 80 * (v - 1) decibels: 0.5 gives -40 and 0.8 gives -16.
TEST_F(SoundFixture, VolumesAreDecibelsWhetherOrNotEnabled) {
    auto* system = scene.CreateObject("SoundSystem")->AddComponent<SoundSystem>();
    scene.Tick(1.f / 60);
    // Starts at a value that no check expects, so a read that writes nothing cannot pass.
    float db = 1;
    system->OnSFXVolumeChange(0.5f);
    ASSERT_TRUE(engine::AudioMixer::Main().GetFloat(SoundSystem::SFX_VOLUME, db));
    EXPECT_FLOAT_EQ(db, -40.f);
    system->OnEnableMusic(false);
    engine::AudioMixer::Main().GetFloat(SoundSystem::MUSIC_VOLUME, db);
    EXPECT_FLOAT_EQ(db, -80.f);
    // The music is off here, yet its new volume still reaches the mixer. The flag is not changed
    // by this: the saved text below still has musicEnabled false.
    system->OnMusicVolumeChange(0.8f);
    engine::AudioMixer::Main().GetFloat(SoundSystem::MUSIC_VOLUME, db);
    EXPECT_FLOAT_EQ(db, -16.f);
    system->OnMasterVolumeChange(0.f);
    engine::AudioMixer::Main().GetFloat(SoundSystem::MASTER_VOLUME, db);
    EXPECT_FLOAT_EQ(db, SoundSystem::MIN_MIXER_VALUE);

    // The preferences are kept when the app pauses, in their order.
    system->OnApplicationPause(true);
    // Compared as text, so the order of the keys counts. The volume is a float: 0.8 has no exact
    // form and is written as 0.800000011920929, while 0.5 is exact.
    EXPECT_EQ(foundation::OfflineData::GetString(SoundSystem::AUDIO_SETTING),
              R"({"sfxVolume":0.5,"musicVolume":0.800000011920929,"musicEnabled":false,"sfxEnabled":true})");
}

TEST_F(SoundFixture, TheStoredSettingIsReadOnTheFirstFrame) {
    testsupport::LogCapture log;
    // Volume 0.25 gives 80 * (0.25 - 1) = -60. Effects switched off give -80 whatever the volume,
    // and a setting that cannot be used leaves full volume, 0. The third case follows one at -80,
    // so its 0 must really be set and is not left over.
    const std::pair<const char*, float> cases[] = {
        {R"({"sfxVolume":0.25,"musicVolume":1,"musicEnabled":true,"sfxEnabled":true})", -60.f},
        {R"({"sfxVolume":0.25,"sfxEnabled":false})", -80.f},
        {"not json", 0.f},
        {R"({"sfxVolume":"loud"})", 0.f}};
    for (auto [json, sfxDb] : cases) {
        foundation::OfflineData::SetString(SoundSystem::AUDIO_SETTING, json);
        // A scene of its own for each case, as the setting is read only on a component's first
        // frame. It must be stored before that tick.
        engine::Scene own;
        own.CreateObject("SoundSystem")->AddComponent<SoundSystem>();
        own.Tick(1.f / 60);
        float db = 1;
        engine::AudioMixer::Main().GetFloat(SoundSystem::SFX_VOLUME, db);
        EXPECT_FLOAT_EQ(db, sfxDb) << json;
    }
    // Only the text that is no JSON logs this; a value of the wrong type is not reported with
    // these words.
    EXPECT_EQ(log.ErrorsContaining("not a JSON object"), 1);
}

TEST_F(SoundFixture, ThePoolGrowsOnlyWhenEverySourcePlays) {
    ASSERT_TRUE(output.open);
    auto* system = scene.CreateObject("SoundSystem")->AddComponent<SoundSystem>();
    const auto tone = testsupport::SoundOutput::Tone();
    // No tone has ended when the next one starts, so three calls need three sources.
    for (int i = 0; i < 3; ++i) system->TriggerSFX(tone);
    EXPECT_EQ(system->sfxPool.size(), 3u);
    system->sfxPool[1]->Stop();
    system->TriggerSFX(tone);
    EXPECT_EQ(system->sfxPool.size(), 3u) << "the free source is taken";
    EXPECT_TRUE(system->sfxPool[1]->IsPlaying());
    // All three play again, so this call adds a fourth.
    system->TriggerSFX(tone);
    EXPECT_EQ(system->sfxPool.size(), 4u);
}
