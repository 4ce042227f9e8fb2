#pragma once
// Textures by name, shared by the whole process. A name is looked up among the textures
// registered in code first, then as "<directory>/<name>.png" (or the name itself when it ends
// in ".png"). A name that resolves to nothing gives an empty Texture and one log line.
#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    // Larger images are refused: the cross-promotion sheet arrives from the network.
    static constexpr int kMaxSide = 4096;

    static TextureCache& Main();

    void SetDirectory(std::string directory) { directory_ = std::move(directory); }
    const std::string& Directory() const { return directory_; }

    Texture Get(const std::string& name);
    bool Contains(const std::string& name) const { return textures_.count(name) > 0; }

    // A procedural texture: rows top first, 4 bytes a pixel, R G B A, straight alpha.
    // Replaces a texture of the same name (handles to the old one keep the old pixels).
    // Empty (and a log line) when the buffer does not hold width*height pixels.
    Texture Register(const std::string& name, int width, int height, std::span<const uint8_t> rgba);
    // Decodes PNG bytes from an untrusted source. Empty on bad data or an oversized image.
    Texture RegisterPng(const std::string& name, std::span<const uint8_t> bytes);

    void Clear();

private:
    std::string directory_ = "assets/Textures";
    std::unordered_map<std::string, Texture> textures_;
    std::unordered_set<std::string> missing_;  // logged once each
};

}  // namespace engine
