/*
 * Turns names, raw pixels or PNG bytes into shared Texture handles and remembers the outcome by
 * name. Get answers from the stored textures, then from the remembered misses, and only then reads
 * the disk. Register and RegisterPng put a texture under a name without touching the disk, and a
 * later Get finds it first. Files and PNG bytes both pass through FromSurface, which enforces the
 * side limit and settles on RGBA32.
 */
#include "engine/render/TextureCache.h"

#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/platform/Log.h"
#include "engine/render/TextureData.h"

namespace engine {
namespace {

// Names come from content and the network: keep them inside the texture folder.
bool SafeName(const std::string& name) {
    if (name.empty()) return false;
    std::filesystem::path path(name);
    if (path.is_absolute()) return false;
    // Compares whole path components, so "a..b" passes while "a/../b" is refused, even though it
    // would resolve inside the folder.
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

// Takes ownership of the loaded surface and frees it on every path. A null surface gives an empty
// Texture, so callers can pass a loader's result straight in.
Texture FromSurface(const std::string& name, SDL_Surface* loaded) {
    if (!loaded) return {};
    if (loaded->w > TextureCache::kMaxSide || loaded->h > TextureCache::kMaxSide) {
        Log(LogLevel::Error, "Texture '" + name + "' is larger than the limit: " + std::to_string(loaded->w) + "x" +
                                 std::to_string(loaded->h));
        SDL_FreeSurface(loaded);
        return {};
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {};
    return Texture(TextureData::FromSurface(name, rgba));
}

// Reads the size from the PNG header so that a huge image is refused before it is inflated.
bool PngHeaderFits(std::span<const uint8_t> bytes) {
    static const uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes reach just past the height: 8 of signature, 4 of chunk length, 4 of chunk type,
    // then 4 each for width and height. The upper bound keeps the later cast of the size to int
    // from overflowing.
    if (bytes.size() < 24 || bytes.size() > size_t(INT32_MAX) || std::memcmp(bytes.data(), signature, 8) != 0)
        return false;
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return false;
    // PNG stores numbers high byte first: 00 00 02 00 reads as 512.
    auto be32 = [&](size_t at) {
        return (uint32_t(bytes[at]) << 24) | (uint32_t(bytes[at + 1]) << 16) | (uint32_t(bytes[at + 2]) << 8) |
               uint32_t(bytes[at + 3]);
    };
    uint32_t w = be32(16), h = be32(20);
    return w > 0 && h > 0 && w <= uint32_t(TextureCache::kMaxSide) && h <= uint32_t(TextureCache::kMaxSide);
}

}  // namespace

TextureCache& TextureCache::Main() {
    static TextureCache cache;
    return cache;
}

Texture TextureCache::Get(const std::string& name) {
    if (auto it = textures_.find(name); it != textures_.end()) return it->second;
    if (missing_.count(name)) return {};
    Texture texture;
    if (SafeName(name)) {
        bool hasExtension = name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0;
        std::string path = directory_ + "/" + name + (hasExtension ? "" : ".png");
        texture = FromSurface(name, IMG_Load(path.c_str()));
        if (!texture) Log(LogLevel::Warning, "No texture '" + name + "' at " + path);
    } else {
        Log(LogLevel::Error, "Refused texture name '" + name + "'");
    }
    if (!texture) {
        // Later calls return early without disk access or another log line, until the name is
        // registered or Clear runs.
        missing_.insert(name);
        return {};
    }
    textures_[name] = texture;
    return texture;
}

Texture TextureCache::Register(const std::string& name, int width, int height, std::span<const uint8_t> rgba) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide ||
        rgba.size() != size_t(width) * size_t(height) * 4) {
        Log(LogLevel::Error, "Texture '" + name + "': the buffer does not hold " + std::to_string(width) + "x" +
                                 std::to_string(height) + " RGBA pixels");
        return {};
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    // Copied row by row because the surface's pitch may exceed width * 4, while the source rows
    // are tightly packed.
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch,
                    rgba.data() + size_t(y) * width * 4, size_t(width) * 4);
    Texture texture(TextureData::FromSurface(name, surface));
    textures_[name] = texture;
    missing_.erase(name);
    return texture;
}

Texture TextureCache::RegisterPng(const std::string& name, std::span<const uint8_t> bytes) {
    if (!PngHeaderFits(bytes)) {
        Log(LogLevel::Error, "Texture '" + name + "': not a PNG of an allowed size");
        return {};
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    // The 1 has SDL_image close the stream, even when decoding fails.
    Texture texture = FromSurface(name, IMG_LoadTyped_RW(stream, 1, "PNG"));
    if (!texture) {
        Log(LogLevel::Error, "Texture '" + name + "': the PNG does not decode");
        return {};
    }
    textures_[name] = texture;
    missing_.erase(name);
    return texture;
}

// Forgetting the misses lets Get try the disk again. Textures registered from code must be
// registered anew; handles already given out keep their pixels.
void TextureCache::Clear() {
    textures_.clear();
    missing_.clear();
}

}  // namespace engine
