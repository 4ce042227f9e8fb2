#pragma once
// What a run shows: the game itself or a demo scene. Built once the platform is up; asked at
// the end how the level stands, for the report.
#include "app/RunReport.h"

namespace engine {
class Scene;
}

namespace app {

struct CommandLine;

class SceneContent {
public:
    virtual ~SceneContent() = default;
    virtual void Build(engine::Scene& scene, const CommandLine& options) = 0;
    virtual LevelOutcome Outcome() const { return {}; }
};

}  // namespace app
