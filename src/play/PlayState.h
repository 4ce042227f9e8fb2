#pragma once
// The level being played, as the layers below the play controller see it. The play session owns
// one and makes it current; the play controller, the loader and the in-game screen write their
// parts of it, everything else only reads it. With no session (a unit test of one item) the
// current state is a blank one: nothing is being played.
#include <functional>

#include "engine/scene/GameObject.h"

// Level status: nothing else ever occurs.
namespace play {

inline constexpr int STATUS_NOT_PLAYING = 0;  // being built, or reset
inline constexpr int STATUS_PLAYING = 1;
inline constexpr int STATUS_ENDED = 2;  // a win or a loss was accepted

struct PlayState {
    int status = STATUS_NOT_PLAYING;  // written by the play controller
    bool hasPlayController = false;   // a play controller runs (drawing alone is not gated)
    int level = 0;                    // the level number being built or played; written by the loader
    // The mode the level was loaded in, written by the loader: a mode set while it plays (a late
    // remote setting, the roulette) only takes effect at the next load.
    bool destructive = false;
    int drawStyle = 0;                     // fill look of this level's drawn shapes; picked at every restart
    int currentStar = 0;                   // stars the level has earned so far, 0 to 3
    bool isWaterLevel = false;             // written by the loader
    bool isBeeLevel = false;               // the level holds a bee
    engine::Ref<engine::GameObject> bag;   // the live bag
    engine::Ref<engine::GameObject> hero;  // the live hero's root
    // Whether the screen in front lets the player draw now; unset means it does not.
    std::function<bool()> screenAllowsDrawing;
    // Whether a rewarded video could be shown now; unset means none can. Set by the session.
    std::function<bool()> rewardedVideoReady;

    bool IsPlaying() const { return status == STATUS_PLAYING; }
    // The level's per-frame parts (the camera follower, touch, drawing) run while it is played;
    // with no play controller (a test of one part) they always run.
    bool PartsRun() const { return !hasPlayController || IsPlaying(); }
    bool IsEnded() const { return status == STATUS_ENDED; }

    // The session's state, or a blank one.
    static const PlayState& Current();
    // For the writers named above.
    static PlayState& Edit();
    // The session makes its state current, and takes it away (nullptr) when it goes.
    static void Use(PlayState* state);
};

}  // namespace play
