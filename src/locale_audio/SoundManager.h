#pragma once
// One player per sound of the game, the play operations the game calls, and the two stored
// switches: "IsMusicOn" (sound effects) and "IsMusicBackgroundOn" (the background music).
// It answers the sound cues (SoundCues.h) while it exists: a cue names a player, or a list of
// players of which a random one plays. It also voices the play flow: the level's end, the
// bee's hum, the water ambience and the rocket thrust that a new level silences. Every looping
// effect stops when the level is left, the app pauses or effects are turned off.
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "foundation/SingletonMonoBehavior.h"

namespace locale_audio {

class SoundManager final : public foundation::SingletonMonoBehavior<SoundManager> {
public:
    static constexpr const char* IS_MUSIC_ON = "IsMusicOn";
    static constexpr const char* IS_MUSIC_BACKGROUND_ON = "IsMusicBackgroundOn";

    // The players, by name ("btnClick", "bgm", ...); null for a name the table lacks.
    engine::AudioSource* Player(const std::string& name);
    // The random-pick lists ("listCollides", ...); null for a name that is not a list.
    std::vector<std::unique_ptr<engine::AudioSource>>* List(const std::string& name);

    void PlaySound(engine::AudioSource* source, bool isLoop);
    void PlayBGM(engine::AudioSource* source);

    bool IsMusicOn() const;
    void SetIsMusicOn(bool on);
    bool IsBackgroudMusicOn() const;
    void SetIsBackgroudMusicOn(bool on);
    bool isPlayingBackground = false;

    void OnClick();
    void OnDraw(bool isDraw);
    void OnWub();
    void OnObjHitWall();
    void OnObjHitStickMan();
    void OnObjHitStickManWater();
    void OnObjHitStickSeed();
    void OnObjHitStickWaterSeed();
    void OnBouncy();

    // A cue: the named player (once or looped), or a random entry of the named list.
    void Cue(const std::string& name, bool loop);
    void Stop(const std::string& name);
    // Every looping effect (the music is not one).
    void StopLoops();
    // The game stands still (the app paused, a full-screen ad up): its loops are silent till it
    // goes on, and those of a level being played come back then.
    void HoldLoops(bool held);

    // Every player's name, then every list's, as the sound set names its files.
    static const std::vector<std::string>& PlayerNames();
    static const std::map<std::string, int>& ListSizes();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void PlayRandom(const std::string& list);
    void HearPlayFlow();
    // The level's own loops (bee, water), while a level is played.
    void ResumeLevelLoops();

    std::map<std::string, std::unique_ptr<engine::AudioSource>> players_;
    std::map<std::string, std::vector<std::unique_ptr<engine::AudioSource>>> lists_;
    std::mt19937 random_{20241225u};  // its own stream: sound never shifts the game's random draws
};

}  // namespace locale_audio
