#pragma once
// Key names of the key-value store used by the SDK side of the game.
#include <string>

namespace progress {

class SaveString {
public:
    static inline const std::string SAVE_GAME_DATA = "SAVE_GAME_DATA";
    static inline const std::string CFGID = "CFGID";
    static inline const std::string PLAYER_ID = "ZKUID";
    static inline const std::string CONFIG_URL = "ConfigURL";
    static inline const std::string BUILD_NUMBER = "BUILD_NUMBER";
    static inline const std::string LANGUAGE = "LANGUAGE";
    static inline const std::string AUDIO_SETTING = "AUDIO_SETTING";
    static inline const std::string FBUID = "FBUID";
    static inline const std::string TURN_OFF_ADS = "TurnOffAds";
    // Declared for older builds; nothing reads or writes them.
    static inline const std::string FIRST_INIT_FIREBASE = "FIRST_INIT_FIREBASE";
    static inline const std::string FIRST_LOGIN = "FIRST_LOGIN";
    static inline const std::string UNLOCKED_LEVEL = "unlocked_level";
};

}  // namespace progress
