#pragma once
// Game-wide numbers, and the settings that parts of the game change at run time.
#include <string>

namespace progress {

class Constant {
public:
    static constexpr int MAX_DRAW =
        10;  // draw-shape styles; each level start picks the play state's drawStyle below it
    static constexpr int MAX_HAT = 20;
    static constexpr int MAX_BODY = 20;
    static inline bool isFBInit = false;                     // social-login SDK initialisation has been started
    static inline int DEFINE_MINIMUMLELVEL_SHOWING_ADS = 5;  // replaced by the remote configuration
    static inline const std::string SAVE_GAMEMODE = "SAVE_GAMEMODE";

    // The destructive level variant is in use; kept in the key-value store.
    static bool IS_DESTRUCTIVE();
    static void SetIS_DESTRUCTIVE(bool value);
};

}  // namespace progress
