/*
 * Owns the audio sources and decides which of them sound. Awake loads the sources, plugs the
 * manager into the sound cues and subscribes to the play events; Start then begins the background
 * music. Cues by name go through Cue to a random list entry or a single player. Effects and
 * background music have separate stored switches, and level loops are stopped and resumed as the
 * app pauses or the effects switch changes.
 */
#include "locale_audio/SoundManager.h"

#include "foundation/HapticFeedback.h"
#include "foundation/OfflineData.h"
#include "locale_audio/SoundCues.h"
#include "play/PlayEvents.h"
#include "play/PlayState.h"

namespace locale_audio {

namespace {

// A switch that was never stored counts as on. Without a store it reads as on whatever was set,
// since Store then writes nothing.
bool Switch(const char* key) {
    return !foundation::OfflineData::Store() || foundation::OfflineData::GetBool(key, true);
}

void Store(const char* key, bool on) {
    if (foundation::OfflineData::Store()) foundation::OfflineData::SetBool(key, on);
}

}  // namespace

// Each name is both the key for Player and the name its clip is loaded by, so renaming one affects
// the clip and every cue that uses it.
const std::vector<std::string>& SoundManager::PlayerNames() {
    static const std::vector<std::string> names = {"bgm",
                                                   "btnClick",
                                                   "btnCancel",
                                                   "btnRetry",
                                                   "levelComplete",
                                                   "levelFailed",
                                                   "waterexit",
                                                   "mouseWakeup",
                                                   "mouseShoot",
                                                   "bomb",
                                                   "rocketLaunch",
                                                   "rocketThrushLoop",
                                                   "rocketThrushTail",
                                                   "rocketExplode",
                                                   "beeAttack",
                                                   "beeHit",
                                                   "beeIdle",
                                                   "teleport",
                                                   "bouncy",
                                                   "waterAmb",
                                                   "waterenter",
                                                   "waterbublePop",
                                                   "draw",
                                                   "gachaopen",
                                                   "gachaclick",
                                                   "gachaend",
                                                   "prizeCollect",
                                                   "objHitStick"};
    return names;
}

// Clips are numbered from 1: size 3 for "listCollides" loads "listCollides_1" to "listCollides_3".
const std::map<std::string, int>& SoundManager::ListSizes() {
    static const std::map<std::string, int> sizes = {{"listCollides", 3},      {"listStickSound", 3},
                                                     {"listwatercollides", 3}, {"listStickSeed", 2},
                                                     {"listwaterseed", 2},     {"listwaterwups", 3}};
    return sizes;
}

void SoundManager::Awake() {
    SingletonMonoBehavior::Awake();
    // A second instance stops here, so it loads no clips and does not take the cues away from the
    // first.
    if (Instance() != this) return;
    for (const std::string& name : PlayerNames()) {
        auto source =
            std::make_unique<engine::AudioSource>(name == "bgm" ? engine::AudioGroup::Music : engine::AudioGroup::SFX);
        source->clip = engine::AudioClip::Load(name);
        players_[name] = std::move(source);
    }
    for (const auto& [list, size] : ListSizes())
        for (int i = 1; i <= size; ++i) {
            auto source = std::make_unique<engine::AudioSource>();
            source->clip = engine::AudioClip::Load(list + "_" + std::to_string(i));
            lists_[list].push_back(std::move(source));
        }
    // Both functions capture this, so they must be unplugged before the manager goes; OnDestroy
    // does that.
    sound::Use({[this](const std::string& name, bool loop) { Cue(name, loop); },
                [this](const std::string& name) { Stop(name); }});
    HearPlayFlow();
}

void SoundManager::Start() { PlayBGM(Player("bgm")); }

void SoundManager::OnDestroy() {
    // Only the registered instance unplugs; a duplicate being destroyed must not silence the live
    // one.
    if (Instance() == this) sound::Use({});
}

void SoundManager::HearPlayFlow() {
    play::Channels& events = play::Events();
    // A restart during a flight silences the thrust.
    play::Listen<>(*gameObject(), events.loadLevel, [this] { Stop("rocketThrushLoop"); });
    play::Listen<>(*gameObject(), events.clearLevel, [this] { StopLoops(); });
    play::Listen<int>(*gameObject(), events.levelLoaded, [this](int) {
        const play::PlayState& state = play::PlayState::Current();
        // Loops of the previous level that the new one lacks are stopped first, then
        // ResumeLevelLoops starts those it needs. A water level thus gets "waterenter" once with
        // "waterAmb" looping beside it.
        if (!state.isBeeLevel) Stop("beeIdle");
        if (state.isWaterLevel)
            Cue("waterenter", false);
        else
            Stop("waterAmb");
        ResumeLevelLoops();
    });
    play::Listen<play::AcceptedOutcome>(
        *gameObject(), events.outcomeAccepted, [this](const play::AcceptedOutcome& outcome) {
            // The exit sound depends on the ambience really playing, not on the level's kind, so
            // it is not cued when the loop was already stopped.
            if (engine::AudioSource* water = Player("waterAmb"); water && water->IsPlaying()) {
                water->Stop();
                Cue("waterexit", false);
            }
            Cue(outcome.isPass ? "levelComplete" : "levelFailed", false);
        });
}

void SoundManager::ResumeLevelLoops() {
    const play::PlayState& state = play::PlayState::Current();
    // Goes through Cue, so neither loop starts while effects are off.
    if (state.isBeeLevel) Cue("beeIdle", true);
    if (state.isWaterLevel) Cue("waterAmb", true);
}

void SoundManager::StopLoops() {
    // loop holds the mode of the last PlaySound, so sources last used for a single play are passed
    // over. The background music loops too but follows its own switch.
    for (const auto& [name, source] : players_)
        if (source->loop && name != "bgm") source->Stop();
}

// Shared by app pause and the effects switch. Release brings back only the loops that follow from
// the level's state, and only during play; a stopped "rocketThrushLoop" or "draw" waits for its
// next cue.
void SoundManager::HoldLoops(bool held) {
    if (held)
        StopLoops();
    else if (play::PlayState::Current().IsPlaying())
        ResumeLevelLoops();
}

void SoundManager::OnApplicationPause(bool paused) { HoldLoops(paused); }

engine::AudioSource* SoundManager::Player(const std::string& name) {
    auto found = players_.find(name);
    return found == players_.end() ? nullptr : found->second.get();
}

std::vector<std::unique_ptr<engine::AudioSource>>* SoundManager::List(const std::string& name) {
    auto found = lists_.find(name);
    return found == lists_.end() ? nullptr : &found->second;
}

void SoundManager::PlaySound(engine::AudioSource* source, bool isLoop) {
    if (!source || !IsMusicOn()) return;
    source->loop = isLoop;
    if (isLoop)
        source->Play();
    else
        source->PlayOneShot(source->clip);
}

void SoundManager::PlayBGM(engine::AudioSource* source) {
    // The flag keeps a second call from starting music that already runs.
    if (!source || isPlayingBackground || !IsBackgroudMusicOn()) return;
    isPlayingBackground = true;
    source->loop = true;
    source->Play();
}

// Despite its name this is the switch for effects and level loops; the background music has the
// one below.
bool SoundManager::IsMusicOn() const { return Switch(IS_MUSIC_ON); }

void SoundManager::SetIsMusicOn(bool on) {
    if (on == IsMusicOn()) return;
    // Stored before HoldLoops, because the resumed loops ask IsMusicOn again in PlaySound and
    // would be refused under the old value.
    Store(IS_MUSIC_ON, on);
    HoldLoops(!on);
}

bool SoundManager::IsBackgroudMusicOn() const { return Switch(IS_MUSIC_BACKGROUND_ON); }

void SoundManager::SetIsBackgroudMusicOn(bool on) {
    if (on == IsBackgroudMusicOn()) return;
    // PlayBGM reads the switch itself, so the new value has to be stored before it is called.
    Store(IS_MUSIC_BACKGROUND_ON, on);
    engine::AudioSource* bgm = Player("bgm");
    if (on) {
        PlayBGM(bgm);
    } else if (bgm && isPlayingBackground) {
        bgm->Stop();
        // Without this reset PlayBGM would return early the next time the music is switched on.
        isPlayingBackground = false;
    }
}

void SoundManager::PlayRandom(const std::string& list) {
    auto* sources = List(list);
    if (!sources || sources->empty() || !IsMusicOn()) return;
    // Both bounds are inclusive: three sources give 0 to 2. The empty check above matters, as
    // size() - 1 would wrap round at zero.
    std::uniform_int_distribution<size_t> pick(0, sources->size() - 1);
    (*sources)[pick(random_)]->Play();
}

// Lists are looked up first, and loop has no effect on them. A name that is neither list nor
// player does nothing, as PlaySound ignores null.
void SoundManager::Cue(const std::string& name, bool loop) {
    if (List(name))
        PlayRandom(name);
    else
        PlaySound(Player(name), loop);
}

void SoundManager::Stop(const std::string& name) {
    if (engine::AudioSource* source = Player(name)) source->Stop();
    // Which entry PlayRandom picked is not remembered, so the whole list is stopped.
    if (auto* sources = List(name))
        for (const auto& source : *sources) source->Stop();
}

void SoundManager::OnClick() {
    engine::AudioSource* click = Player("btnClick");
    if (!click || !IsMusicOn()) return;
    click->Play();
}

// Stopping needs no switch: effects turned off during a stroke must not leave it sounding.
void SoundManager::OnDraw(bool isDraw) {
    if (isDraw)
        PlaySound(Player("draw"), true);
    else
        Stop("draw");
}

void SoundManager::OnWub() { PlayRandom("listwaterwups"); }

void SoundManager::OnObjHitWall() {
    // The haptic pulse does not depend on the effects switch; only the sound after it does.
    foundation::HapticFeedback::Generate(foundation::UIFeedbackType::ImpactLight);
    PlayRandom("listCollides");
}

// Two sounds answer one hit: a random one from the list and the fixed "objHitStick". The water
// variant differs only in its list.
void SoundManager::OnObjHitStickMan() {
    foundation::HapticFeedback::Generate(foundation::UIFeedbackType::ImpactMedium);
    PlayRandom("listStickSound");
    PlaySound(Player("objHitStick"), false);
}

void SoundManager::OnObjHitStickManWater() {
    foundation::HapticFeedback::Generate(foundation::UIFeedbackType::ImpactMedium);
    PlayRandom("listwatercollides");
    PlaySound(Player("objHitStick"), false);
}

// The seed handlers pair their random sound with "prizeCollect" instead of "objHitStick".
void SoundManager::OnObjHitStickSeed() {
    foundation::HapticFeedback::Generate(foundation::UIFeedbackType::ImpactMedium);
    PlayRandom("listStickSeed");
    PlaySound(Player("prizeCollect"), false);
}

void SoundManager::OnObjHitStickWaterSeed() {
    foundation::HapticFeedback::Generate(foundation::UIFeedbackType::ImpactMedium);
    PlayRandom("listwaterseed");
    PlaySound(Player("prizeCollect"), false);
}

void SoundManager::OnBouncy() { PlaySound(Player("bouncy"), false); }

}  // namespace locale_audio
