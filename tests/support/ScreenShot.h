#pragma once
// A frame saved by the renderer and read back, for tests that check pixels.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/math/Vec2.h"
#include "engine/render/Renderer.h"

namespace testsupport {

class ScreenShot {
public:
    // Saves the frame to `path` (kept, so it can be looked at) and reads it back.
    bool Take(engine::Renderer& renderer, const std::string& path) {
        image_.reset();
        if (!renderer.SaveScreenshot(path)) return false;
        image_.reset(IMG_Load(path.c_str()));
        return image_ != nullptr;
    }

    // Reads a picture saved earlier (by the program's --screenshot, say).
    bool Load(const std::string& path) {
        image_.reset(IMG_Load(path.c_str()));
        return image_ != nullptr;
    }

    // The colour at a pixel, origin top left.
    engine::Color At(engine::Vec2 px) const {
        SDL_Surface* s = image_.get();
        Uint32 value = 0;
        std::memcpy(&value,
                    static_cast<uint8_t*>(s->pixels) + int(px.y) * s->pitch + int(px.x) * s->format->BytesPerPixel,
                    s->format->BytesPerPixel);
        Uint8 r, g, b;
        SDL_GetRGB(value, s->format, &r, &g, &b);
        return {r / 255.f, g / 255.f, b / 255.f, 1};
    }

private:
    struct Free {
        void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    };
    std::unique_ptr<SDL_Surface, Free> image_;
};

}  // namespace testsupport
