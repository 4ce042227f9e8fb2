/*
 * Picks the scene's content from the demo name; an unknown name is logged and starts the game, so
 * the caller gets content either way.
 */
#include "app/Contents.h"

#include "app/CommandLine.h"
#include "app/GameContent.h"
#include "app/demos/PhysicsDemo.h"
#include "engine/platform/Log.h"

namespace app {

std::unique_ptr<SceneContent> MakeContent(const CommandLine& options) {
    if (options.demo == "physics") return std::make_unique<PhysicsDemo>();
    if (!options.demo.empty())
        engine::Log(engine::LogLevel::Error, "no demo named " + options.demo + "; starting the game");
    return std::make_unique<GameContent>();
}

}  // namespace app
