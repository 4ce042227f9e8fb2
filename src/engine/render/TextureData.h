#pragma once
// Engine-internal side of a Texture: CPU pixels and, once drawn, the GPU copy of one canvas.
#include <cstdint>
#include <memory>
#include <string>

#include <SDL2/SDL.h>

namespace engine {

struct TextureData {
    std::string name;
    int width = 0;
    int height = 0;
    SDL_Surface* pixels = nullptr;  // RGBA32, owned; null for render targets
    SDL_Texture* gpu = nullptr;     // owned by the canvas `owner`
    uint64_t owner = 0;             // id of the canvas that made `gpu`; 0 for none
    bool premultiplied = false;     // render targets hold premultiplied colour

    TextureData() = default;
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;
    ~TextureData();

    // Takes ownership of an RGBA32 surface.
    static std::shared_ptr<TextureData> FromSurface(std::string name, SDL_Surface* rgba);
};

// True while the canvas with this id (and so its SDL renderer) exists.
bool CanvasAlive(uint64_t id);

}  // namespace engine
