#pragma once
// The sound cues of drawing. The sound manager plugs itself in here; until it does (or in a
// run without sound) the cues are silent.
#include <functional>

class DrawSounds {
public:
    static inline std::function<void(bool)> onDraw;    // the drawing sound starts (true) or stops
    static inline std::function<void()> onObjHitWall;  // a drawn shape touched something

    static void OnDraw(bool on) {
        if (onDraw) onDraw(on);
    }
    static void OnObjHitWall() {
        if (onObjHitWall) onObjHitWall();
    }
};
