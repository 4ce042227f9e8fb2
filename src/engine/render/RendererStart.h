#pragma once
// A window whose renderer is being made on another thread. Making a GL renderer is most of a
// window's first tenth of a second (the driver loads and starts); the game builds its first
// screen meanwhile. Nothing else may use SDL's video until Finish.
#include <atomic>
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Thread;
struct SDL_Window;

namespace engine {

class RendererStart {
public:
    // Opens the window on this thread; nullptr (and a log line) when there is no display.
    static std::unique_ptr<RendererStart> Begin(const RendererDef& def);
    ~RendererStart();
    RendererStart(const RendererStart&) = delete;
    RendererStart& operator=(const RendererStart&) = delete;

    // True while the other thread is still at it: time to do what the first frame needs.
    bool StillMaking() const { return making_ && !made_; }
    // Waits for the renderer, which then draws on this thread and adds itself to the scene's
    // systems; nullptr (the window gone, a log line) when none could be made.
    std::unique_ptr<Renderer> Finish(Scene& scene);

private:
    RendererStart(SDL_Window* window, unsigned rendererFlags);
    static int MakeAside(void* self);
    void Make();
    void Wait();

    SDL_Window* window_;
    unsigned rendererFlags_;
    SDL_Renderer* renderer_ = nullptr;
    std::string error_;  // why there is none
    SDL_Thread* making_ = nullptr;
    std::atomic<bool> made_ = false;
};

}  // namespace engine
