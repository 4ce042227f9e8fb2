#pragma once
// The window and its frame: clear to the main camera's background, draw the scene's world
// renderers into the target of each off-screen camera, then through the main camera (by
// sortingOrder, then creation), then the screen layers (the UI) in their order, then present. Needs a display; a hidden
// window serves screenshots.
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/scene/Scene.h"

struct SDL_Window;
union SDL_Event;

namespace engine {

struct RendererDef {
    std::string title = "Nubbo";
    int width = 540;
    int height = 960;
    bool hidden = false;  // no window on screen: for screenshots and benchmarks
    bool resizable = true;
    bool vsync = true;
};

class Camera;
class WorldRenderer;

class Renderer final : public FrameSystem {
public:
    // Adds itself to the scene's systems. nullptr (and a log line) when there is no display
    // or no accelerated renderer for it (no GL). RendererStart does the same in two steps.
    static std::unique_ptr<Renderer> Create(Scene& scene, const RendererDef& def = {});
    ~Renderer() override;

    // DrawFrame and present, unless the frame would look exactly as the one on screen: then
    // nothing is drawn (but at least every kMostFramesKept-th frame, and after the window
    // was uncovered or resized).
    void OnRender() override;
    static constexpr int kMostFramesKept = 30;
    // Frames drawn and presented so far by OnRender.
    uint64_t FramesPresented() const { return framesPresented_; }
    // Draws the frame without presenting it.
    void DrawFrame();
    // Draws the current state and writes it as a PNG; false (and a log line) on failure.
    bool SaveScreenshot(const std::string& path);

    Canvas& GetCanvas() { return *canvas_; }
    Vec2 OutputSize() const;
    void SetWindowSize(int width, int height);
    int DrawCallsLastFrame() const { return drawCallsLastFrame_; }

    // The layer must outlive its registration.
    void AddScreenLayer(ScreenLayer* layer, int order = 0);
    void RemoveScreenLayer(ScreenLayer* layer);

    // Lays out a frame of the scene and these layers (in their order) without a GPU: nothing is
    // drawn, but the pictures and fonts it needs are made on the CPU. Worth it while the
    // renderer is still being made, so that its first frame need not wait for them.
    static void PaintAhead(Scene& scene, std::initializer_list<ScreenLayer*> layers);

private:
    friend class RendererStart;
    Renderer(Scene& scene, SDL_Window* window, SDL_Renderer* renderer);
    struct Layer {
        ScreenLayer* layer;
        int order;
    };
    void Compose();  // the frame into the canvas
    static void Compose(Canvas& canvas, Scene& scene, const std::vector<Layer>& layers,
                        std::vector<WorldRenderer*>& drawList);
    static int OnWindowEvent(void* self, SDL_Event* event);

    Scene& scene_;
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    std::unique_ptr<Canvas> canvas_;
    std::vector<Layer> layers_;
    std::vector<WorldRenderer*> drawList_;
    int drawCallsLastFrame_ = 0;
    uint64_t onScreen_ = 0;  // the fingerprint of the picture presented last
    bool repaint_ = true;
    int framesKept_ = 0;
    uint64_t framesPresented_ = 0;
};

}  // namespace engine
