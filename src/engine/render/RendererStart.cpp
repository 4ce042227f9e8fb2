#include "engine/render/RendererStart.h"

#include <SDL2/SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#endif

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/render/RasterThreads.h"

namespace engine {

std::unique_ptr<RendererStart> RendererStart::Begin(const RendererDef& def) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log(LogLevel::Warning, std::string("No display for the renderer: ") + SDL_GetError());
        return nullptr;
    }
    SuggestSoftwareRasterThreads(def.width, def.height);
    // Everything the game draws is RGBA textures tinted by vertex colour and blended, which
    // fixed-function texturing does exactly. Otherwise SDL's desktop GL renderer compiles
    // more than a dozen shader programs (YUV and NV12 among them) before the first frame.
    // GLES has no such choice; a hint set beforehand (SDL_RENDER_OPENGL_SHADERS) wins.
    SDL_SetHintWithPriority(SDL_HINT_RENDER_OPENGL_SHADERS, "0", SDL_HINT_DEFAULT);
    Uint32 flags = (def.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN) | (def.resizable ? SDL_WINDOW_RESIZABLE : 0);
    int width = def.width, height = def.height;
#ifdef __EMSCRIPTEN__
    // The size asked for is in the screen's own pixels; the page lays the canvas out in CSS
    // pixels, a device ratio fewer. Without the flag the canvas would hold only the CSS pixels.
    flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    const double ratio = std::max(1.0, emscripten_get_device_pixel_ratio());
    width = int(std::lround(width / ratio));
    height = int(std::lround(height / ratio));
#endif
    SDL_Window* window = SDL_CreateWindow(def.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(1, width), std::max(1, height), flags);
    if (!window) {
        Log(LogLevel::Warning, std::string("No window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    Uint32 rendererFlags =
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | (def.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    return std::unique_ptr<RendererStart>(new RendererStart(window, rendererFlags));
}

RendererStart::RendererStart(SDL_Window* window, unsigned rendererFlags)
    : window_(window), rendererFlags_(rendererFlags) {
#if defined(__linux__) && !defined(__ANDROID__)
    // Where a GL context may move between threads once made (X11, Wayland). An SDL thread, so
    // that SDL lets go of what it keeps for the thread when it ends.
    making_ = SDL_CreateThread(&RendererStart::MakeAside, "renderer start", this);
#endif
    if (!making_) Make();
}

int RendererStart::MakeAside(void* self) {
    auto* start = static_cast<RendererStart*>(self);
    start->Make();
    // A context is current on one thread at a time: this one lets it go, Finish's takes it.
    if (start->renderer_ && SDL_GL_GetCurrentContext()) SDL_GL_MakeCurrent(start->window_, nullptr);
    start->made_ = true;
    return 0;
}

void RendererStart::Make() {
    renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags_);
    if (!renderer_) error_ = SDL_GetError();
}

void RendererStart::Wait() {
    if (!making_) return;
    SDL_WaitThread(making_, nullptr);
    making_ = nullptr;
}

RendererStart::~RendererStart() {
    Wait();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
}

std::unique_ptr<Renderer> RendererStart::Finish(Scene& scene) {
    Wait();
    if (!renderer_) {
        Log(LogLevel::Warning, "No accelerated renderer: " + error_);
        return nullptr;  // the window goes with this
    }
    auto made = std::unique_ptr<Renderer>(new Renderer(scene, window_, renderer_));
    window_ = nullptr;
    renderer_ = nullptr;
    scene.AddSystem(made.get());
    return made;
}

}  // namespace engine
