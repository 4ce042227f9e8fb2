/*
 * Finds, opens and keeps TTF fonts, and picks one that can show a given text. ForText asks Open
 * for up to three candidates and tests each with Covers; Open takes a font from the shared table
 * or finds it through Locate. Failed names are remembered too, so the directory has to be set
 * before a font is first asked for.
 */
#include "engine/render/FontLibrary.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Utf8.h"

namespace engine::FontLibrary {
namespace {

constexpr int kMinPixelSize = 4;
constexpr int kMaxPixelSize = 400;

struct Library {
    std::string directory = "assets/fonts";
    std::string fallback = "wqy-microhei.ttc";
    std::map<std::pair<std::string, int>, TTF_Font*> open;
    std::set<std::string> missing;  // logged once each
};

// Never destroyed: the open fonts stay with the process to its end.
Library& Fonts() {
    static auto* library = new Library;
    return *library;
}

// The font folder first, then the system's copies of the fonts the game ships.
std::string Locate(const std::string& font) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::path(font).is_absolute()) return fs::exists(font, ec) ? font : "";
    for (const char* dir : {"", "/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/truetype/wqy"}) {
        std::string path = (*dir ? std::string(dir) : Fonts().directory) + "/" + font;
        if (fs::exists(path, ec)) return path;
    }
    return "";
}

TTF_Font* Open(const std::string& font, int size) {
    Library& lib = Fonts();
    auto key = std::make_pair(font, size);
    if (auto it = lib.open.find(key); it != lib.open.end()) return it->second;
    // Failure is kept by name alone, while open fonts are kept by name and size: a font that
    // failed at 12 is not tried again at 20.
    if (lib.missing.count(font)) return nullptr;
    // SDL_ttf is started by the first font that needs it, so callers have no setup step.
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log(LogLevel::Error, std::string("Text is unavailable: ") + TTF_GetError());
        lib.missing.insert(font);
        return nullptr;
    }
    std::string path = Locate(font);
    TTF_Font* opened = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
    if (!opened) {
        Log(LogLevel::Error, "No font '" + font + "'");
        lib.missing.insert(font);
        return nullptr;
    }
    lib.open[key] = opened;
    return opened;
}

bool Covers(TTF_Font* font, std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        char32_t cp = utf8::Next(text, i);
        // Control characters such as tab have no glyph to look for, so they don't push a text to
        // another font.
        if (cp >= 0x20 && !TTF_GlyphIsProvided32(font, cp)) return false;
    }
    return true;
}

}  // namespace

void SetDirectory(std::string directory) { Fonts().directory = std::move(directory); }
void SetFallback(std::string font) { Fonts().fallback = std::move(font); }

int PixelSize(const TextStyle& style) { return std::clamp(style.pixelSize, kMinPixelSize, kMaxPixelSize); }

TTF_Font* ForText(const TextStyle& style, std::string_view utf8) {
    int size = PixelSize(style);
    TTF_Font* primary = Open(style.font, size);
    if (primary && Covers(primary, utf8)) return primary;
    // A CJK style font may lack a symbol the default font has, and the other way round.
    TTF_Font* fallback = Open(Fonts().fallback, size);
    if (fallback && Covers(fallback, utf8)) return fallback;
    if (TTF_Font* standard = Open(TextStyle{}.font, size); standard && Covers(standard, utf8)) return standard;
    // No font has the whole text. One that lacks some characters still beats none, and the result
    // is null when neither of these two opened.
    return fallback ? fallback : primary;
}

}  // namespace engine::FontLibrary
