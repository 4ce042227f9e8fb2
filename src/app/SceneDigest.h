#pragma once
// A fingerprint of where everything in a scene is: names, active flags and exact placements.
// Two runs with the same seed and script end with the same digest.
#include <string>

namespace engine {
class Scene;
}

namespace app {

std::string SceneDigest(const engine::Scene& scene);

}  // namespace app
