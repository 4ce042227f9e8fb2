#pragma once
// Game-wide names and numbers of the progression and of drawing.
#include <string>

namespace progress {

class DefineString {
public:
    static inline const std::string DEFINE_SAVE_GAME_DATA = "DEFINE_SAVE_GAME_DATA";
    static constexpr int DEFINE_TOTAL_EPISODE = 100;       // episodes in a fresh record
    static constexpr float WAITING_PERFECT_CIRCLE = 0.3f;  // seconds a held press waits before it becomes a ball
};

}  // namespace progress
