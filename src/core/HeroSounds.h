#pragma once
// The sound cues of the hero being touched. The sound manager plugs itself in here; until it
// does (or in a run without sound) the cues are silent.
#include <functional>

class HeroSounds {
public:
    static inline std::function<void()> onObjHitStickSeed;       // the bag reached the hero
    static inline std::function<void()> onObjHitStickWaterSeed;  // the same under water
    static inline std::function<void()> onObjHitStickMan;        // anything else touched it
    static inline std::function<void()> onObjHitStickManWater;

    static void OnObjHitStickSeed(bool water) { Play(water ? onObjHitStickWaterSeed : onObjHitStickSeed); }
    static void OnObjHitStickMan(bool water) { Play(water ? onObjHitStickManWater : onObjHitStickMan); }

private:
    static void Play(const std::function<void()>& cue) {
        if (cue) cue();
    }
};
