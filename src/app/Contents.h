#pragma once
// The content a command line asks for: --demo NAME, or the game.
#include <memory>

#include "app/SceneContent.h"

namespace app {

std::unique_ptr<SceneContent> MakeContent(const CommandLine& options);

}  // namespace app
