#pragma once
// --demo physics: boxes, circles, a capsule, a hinged seesaw and a concave polygon body falling
// onto a static platform. The physics layer's runnable sample.
#include "app/SceneContent.h"

namespace app {

class PhysicsDemo final : public SceneContent {
public:
    void Build(engine::Scene& scene, const CommandLine& options) override;
};

}  // namespace app
