/*
 * Copies the folder string SDL returns into a path, then frees it, as SDL leaves that to the
 * caller.
 */
#include "engine/platform/BasePath.h"

#include <SDL2/SDL.h>

namespace engine::platform {

std::filesystem::path BasePath() {
    char* dir = SDL_GetBasePath();  // needs no SDL_Init
    if (!dir) return {};
    std::filesystem::path path(dir);
    SDL_free(dir);
    return path;
}

}  // namespace engine::platform
