#pragma once
// Frame time as the game sees it. deltaTime is scaled and, inside a fixed step, the step.
#include <cstdint>

namespace engine {

struct Time {
    float deltaTime = 0;  // scaled; the fixed step inside FixedUpdate and physics
    float unscaledDeltaTime = 0;
    double time = 0;  // scaled seconds since the scene started
    double unscaledTime = 0;
    double fixedTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    float maximumDeltaTime = 1.f / 3.f;  // a long stall does not run a burst of physics steps
    int64_t frameCount = 0;
};

}  // namespace engine
