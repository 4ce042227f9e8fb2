/*
 * Keeps an image's pixels for as long as a handle shares them, and answers size and name queries
 * for empty handles too.
 */
#include "engine/render/Texture.h"

#include <memory>

#include "engine/render/TextureData.h"

namespace engine {

TextureData::~TextureData() {
    // A dead canvas took its textures with its renderer.
    if (gpu && CanvasAlive(owner)) SDL_DestroyTexture(gpu);
    if (pixels) SDL_FreeSurface(pixels);
}

// The surface must not be null, as its size is read here; the destructor frees it.
std::shared_ptr<TextureData> TextureData::FromSurface(std::string name, SDL_Surface* rgba) {
    auto data = std::make_shared<TextureData>();
    data->name = std::move(name);
    data->width = rgba->w;
    data->height = rgba->h;
    data->pixels = rgba;
    return data;
}

int Texture::Width() const { return data_ ? data_->width : 0; }
int Texture::Height() const { return data_ ? data_->height : 0; }

const std::string& Texture::Name() const {
    // Static, so the returned reference stays valid for an empty handle.
    static const std::string none;
    return data_ ? data_->name : none;
}

}  // namespace engine
