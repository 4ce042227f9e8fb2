#pragma once
// The game's one source of randomness. Seeded from the command line, so headless runs with the
// same seed give the same result.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    static void Seed(uint32_t seed);
    // [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max]
    static float Range(float min, float max);
    // [0, 1]
    static float Value();

private:
    static std::mt19937& Engine();
};

}  // namespace engine
