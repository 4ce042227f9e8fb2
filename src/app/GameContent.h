#pragma once
// The game scene: a play session that plays --level N (or the stored current level) once the
// start-up sequence has made the in-game screen.
#include <memory>

#include "app/PlaySession.h"
#include "app/SceneContent.h"

namespace app {

class GameContent final : public SceneContent {
public:
    void Build(engine::Scene& scene, const CommandLine& options) override;
    LevelOutcome Outcome() const override;
    // Null before Build.
    const PlaySession* Session() const { return session_.get(); }

private:
    std::unique_ptr<PlaySession> session_;
    bool destructive_ = false;
};

}  // namespace app
