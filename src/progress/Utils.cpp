/*
 * Turns an int into short counter text by repeated integer division.
 */
#include "progress/Utils.h"

namespace progress {

std::string Utils::GetMoneyFormatFromInt(int value) {
    if (value < 1000) return std::to_string(value);
    for (const char* suffix : {"K", "M"}) {
        // 1234567 becomes 1234, then 1, giving 1M.
        value /= 1000;
        if (value < 1000) return std::to_string(value) + suffix;
    }
    return std::to_string(value / 1000) + "B";
}

}  // namespace progress
