#pragma once
// The game scene: the main camera fitted to the screen, and the game's controllers.
#include "app/SceneContent.h"

class GameContent final : public SceneContent {
public:
    void Build(engine::Scene& scene, const CommandLine& options) override;
};
