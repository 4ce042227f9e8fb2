/*
 * Shuts down all of SDL, so it follows other SDL use.
 */
#include "engine/platform/Release.h"

#include <SDL2/SDL.h>

namespace engine::platform {

void Release() { SDL_Quit(); }

}  // namespace engine::platform
