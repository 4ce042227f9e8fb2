#pragma once
// Engine-internal: open TTF fonts by file name and pixel size, shared by every canvas.
#include <string>
#include <string_view>

#include <SDL2/SDL_ttf.h>

namespace engine {

struct TextStyle;

namespace FontLibrary {

void SetDirectory(std::string directory);
void SetFallback(std::string font);
// The style's font, or the fallback font when the style's lacks a character of the text;
// null (and one log line) when neither opens.
TTF_Font* ForText(const TextStyle& style, std::string_view utf8);
// Clamped to what a texture can hold.
int PixelSize(const TextStyle& style);

}  // namespace FontLibrary
}  // namespace engine
