/*
 * Turns a window size into a thread count for the software rasterizer and passes it on through the
 * environment.
 */
#include "engine/render/RasterThreads.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

namespace engine {

int SoftwareRasterThreads(int width, int height, int cores) {
    constexpr double kPhoneScreen = 540.0 * 960.0;
    const double screens = std::max(1, width) * double(std::max(1, height)) / kPhoneScreen;
    // The tiny subtraction stops rounding noise adding a step: 540 x 960 wants 2 threads, 1080 x
    // 1920 wants 8.
    const int wanted = 2 * int(std::ceil(screens - 1e-9));
    // The outer max also covers hardware_concurrency returning 0 for unknown.
    return std::max(2, std::min(wanted, cores));
}

void SuggestSoftwareRasterThreads(int width, int height) {
    const int cores = int(std::thread::hardware_concurrency());
    const std::string threads = std::to_string(SoftwareRasterThreads(width, height, cores));
    setenv("LP_NUM_THREADS", threads.c_str(), 0);
}

}  // namespace engine
