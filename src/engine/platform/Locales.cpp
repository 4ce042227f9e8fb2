/*
 * Copies the language codes of SDL's preferred locales into strings, in SDL's order, then frees
 * the list SDL allocated.
 */
#include "engine/platform/Locales.h"

#include <SDL2/SDL.h>

namespace engine::platform {

std::vector<std::string> PreferredLanguages() {
    std::vector<std::string> languages;
    SDL_Locale* locales = SDL_GetPreferredLocales();
    for (const SDL_Locale* l = locales; l && l->language; ++l) languages.emplace_back(l->language);
    SDL_free(locales);
    return languages;
}

}  // namespace engine::platform
