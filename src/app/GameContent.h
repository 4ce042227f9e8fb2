#pragma once
// The game scene: the main camera fitted to the screen, the screen stack, the play controller,
// the level loader, drawing, and the screens. Plays --level N (or the stored current level)
// once the start-up sequence has made the in-game screen.
#include "app/SceneContent.h"

class GameContent final : public SceneContent {
public:
    void Build(engine::Scene& scene, const CommandLine& options) override;
    LevelOutcome Outcome() const override;

private:
    bool destructive_ = false;
};
