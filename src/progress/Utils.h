#pragma once
// Class-wide support routines of the game.
#include <string>

namespace progress {

class Utils {
public:
    // Short amount text for counters: 999, then 1K (1999 too: dropped digits are not rounded
    // up), 999K, 1M, ... 2B.
    static std::string GetMoneyFormatFromInt(int value);
};

}  // namespace progress
